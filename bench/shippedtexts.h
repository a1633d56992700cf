#pragma once
// A program folder of the benchmark's own (a temporary folder named by
// TQ58_HOME) that holds the shipped English language file from beside the
// benchmark, so that list files carry their real headers and value texts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/langtext.h"

namespace bench {

// False, with a line that says why, when the file is not beside the program.
inline bool UseShippedEnglish(const QTemporaryDir& home) {
    qputenv("TQ58_HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath("language"));
    if (!QFile::copy(QCoreApplication::applicationDirPath() + "/language/english.ini",
                     home.filePath("language/english.ini"))) {
        std::printf("the English language file is missing beside the program\n");
        return false;
    }
    LanguageFile = QStringLiteral("\\language\\english.ini");
    return true;
}

}  // namespace bench
