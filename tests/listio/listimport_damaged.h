#pragma once
// Damaged list files made from real exports: every list of a data set is
// exported in the current code page and language, then cut, mutated, given
// crafted cells and broken in its structure. Each import of such a file must
// either apply its list or leave the data as it was, and whatever it applies
// must build the write image without a packer error. Shared by the sample in
// the normal suite and the larger run in tests/slow.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/featureflags.h"
#include "common/formatters.h"
#include "common/langtext.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "data/progress.h"
#include "imagestate.h"
#include "listdata.h"
#include "listio/conflicts.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/imagebuild.h"
#include "testenv.h"

namespace damaged {

// One damaged file: its list, its position among that list's variants, what
// was done to it, its bytes and the export it was made from. The first is
// the export itself, the large ones come last.
struct Variant {
    int listType;
    int index;
    bool large;
    std::string label;
    QByteArray bytes;
    QByteArray original;
};

// The lists that have list files.
inline const int kLists[] = {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14};

// The fields of one exported line: quoted texts joined by commas, inner
// quotes doubled. Each field is kept as its bytes between the quotes; empty
// when the line is not of that form.
inline std::vector<QByteArray> QuotedFields(const QByteArray& line) {
    std::vector<QByteArray> fields;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i] != '"') return {};
        QByteArray f;
        ++i;
        for (;;) {
            if (i >= line.size()) return {};
            if (line[i] == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    f += "\"\"";
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            f += line[i++];
        }
        fields.push_back(f);
        if (i == line.size()) break;
        if (line[i] != ',') return {};
        ++i;
        if (i == line.size()) fields.push_back({});  // a trailing comma
    }
    return fields;
}

inline QByteArray JoinQuoted(const std::vector<QByteArray>& fields) {
    QByteArray line;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) line += ',';
        line += '"' + fields[k] + '"';
    }
    return line;
}

// The lines of a file: each ends at a line end outside double quotes (a
// quoted name may hold a line break).
inline QList<QByteArray> LinesOf(const QByteArray& file) {
    QList<QByteArray> lines;
    QByteArray line;
    bool quoted = false;
    for (const char c : file) {
        if (c == '"') quoted = !quoted;
        if (c == '\n' && !quoted) {
            if (line.endsWith('\r')) line.chop(1);
            lines << line;
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

inline QByteArray Joined(const QList<QByteArray>& lines) {
    QByteArray b;
    for (const QByteArray& l : lines) b += l + "\r\n";
    return b;
}

// Cells a damaged or hand-made file may hold, as bytes of the code page:
// negative, tiny, huge and non-numbers, quotes, control characters,
// undefined bytes, characters of two bytes, over-long texts, codes that are
// not tone digits.
inline std::vector<QByteArray> CraftedCells(int codePage) {
    std::vector<QByteArray> cells = {
        "-5", "-40000", "-0.06", "0.5", "1e-300", "1e400", "NaN", "99999999", "4294967296", "0", "", "1.5",
        "a\"\"b", "\"\"", QByteArray("\x01\x09\x1f", 3), "\x7f", QByteArray(300, 'A'), QByteArray(300, '1'),
        "12X45", "*#",
    };
    if (codePage == 936) {
        for (const char* c : {"\x80", "\xff", "\x81", "\xd6\xd0\xce\xc4", "\xa8\xa6"}) cells.emplace_back(c);
    } else {
        for (const char* c : {"\x81\x8d\x8f\x90\x9d", "\xe9", "\xff", "AB\xe9"}) cells.emplace_back(c);
    }
    return cells;
}

// The damaged variants of the export `file` of a list. `big` adds the large
// ones: fields of 1 MB and a file of 200,000 lines.
inline std::vector<Variant> VariantsOf(int listType, const QByteArray& file, int codePage, bool big) {
    std::vector<Variant> out;
    bool large = false;
    auto add = [&](const std::string& label, QByteArray bytes) {
        out.push_back({listType, static_cast<int>(out.size()), large,
                       std::to_string(listType) + "/" + std::to_string(codePage) + " " + label, std::move(bytes), file});
    };
    const QList<QByteArray> lines = LinesOf(file);
    if (lines.isEmpty()) return out;
    const QByteArray header = lines[0];
    const QList<QByteArray> body = lines.mid(1);
    add("as exported", file);

    // Cut at many points, around the header's end among them.
    const qsizetype size = file.size();
    for (int k = 1; k <= 12; ++k) add("cut " + std::to_string(k), file.left(size * k / 13));
    for (qsizetype d : {-2, -1, 1, 3}) add("cut at header " + std::to_string(d), file.left(header.size() + d));

    // One to three bytes replaced by bytes that matter to a CSV line or to a
    // code page, or by any byte.
    std::mt19937 rng(static_cast<unsigned>(listType * 7919 + codePage));
    const char pool[] = {'\0', '\x01', '\t', '\r', '\n', '"', ',', '-', '.', '0', '9', 'E', 'e', 'x', ' ',
                         '\x7f', '\x80', '\x81', '\x8d', '\xa1', '\xd6', '\xfe', '\xff'};
    for (int k = 0; k < 30; ++k) {
        QByteArray b = file;
        const int n = 1 + static_cast<int>(rng() % 3);
        // half of them within the first lines
        const qsizetype span = k % 2 == 0 ? std::min<qsizetype>(size, header.size() + 400) : size;
        for (int m = 0; m < n; ++m) {
            const qsizetype at = static_cast<qsizetype>(rng() % static_cast<unsigned>(std::max<qsizetype>(span, 1)));
            b[at] = k % 5 == 4 ? static_cast<char>(rng() & 0xFF) : pool[rng() % sizeof(pool)];
        }
        add("mutated " + std::to_string(k), b);
    }

    // Structure: the header twice, alone or missing, lines doubled, line ends
    // of one kind, fields too many, an open quote, a NUL.
    add("empty", {});
    add("header only", header + "\r\n");
    add("no header", Joined(body));
    add("header twice", Joined(QList<QByteArray>{header} + lines));
    add("header again at the end", Joined(lines + QList<QByteArray>{header}));
    add("lines twice", Joined(lines + body));
    add("LF only", Joined(lines).replace("\r\n", "\n"));
    add("CR only", Joined(lines).replace("\r\n", "\r"));
    if (!body.isEmpty()) {
        QList<QByteArray> l = lines;
        l[1] += QByteArray(",\"x\"").repeated(101);
        add("101 extra fields", Joined(l));
        l = lines;
        l[1].chop(1);
        add("open quote", Joined(l));
        l = lines;
        l[1].insert(l[1].size() / 2, '\0');
        add("NUL inside", Joined(l));
    }

    // Crafted cells in every field of the first data line, and in one field
    // of the last.
    const std::vector<QByteArray> cells = CraftedCells(codePage);
    auto craft = [&](int at, size_t f, const QByteArray& cell, const std::string& label) {
        std::vector<QByteArray> changed = QuotedFields(lines[at]);
        changed[f] = cell;
        QList<QByteArray> l = lines;
        l[at] = JoinQuoted(changed);
        add(label, Joined(l));
    };
    if (!body.isEmpty()) {
        const size_t fields = QuotedFields(lines[1]).size();
        for (size_t f = 0; f < fields; ++f)
            for (size_t c = 0; c < cells.size(); ++c)
                craft(1, f, cells[c], "line 1 field " + std::to_string(f) + " cell " + std::to_string(c));
        const int last = static_cast<int>(lines.size()) - 1;
        const size_t lastFields = QuotedFields(lines[last]).size();
        if (last > 1 && lastFields > 0)
            for (size_t c = 0; c < cells.size(); ++c)
                craft(last, (c + 1) % lastFields, cells[c], "last line cell " + std::to_string(c));
    }

    if (big) {
        large = true;
        if (!body.isEmpty())
            for (size_t f = 1; f < 3 && f < QuotedFields(lines[1]).size(); ++f)
                craft(1, f, QByteArray(1 << 20, f == 1 ? '1' : 'A'), "1 MB field " + std::to_string(f));
        const QList<QByteArray> rest = body.isEmpty() ? QList<QByteArray>{"\"1\""} : body;
        QList<QByteArray> many{header};
        while (many.size() < 200000) many += rest;
        add("200,000 lines", Joined(many));
    }
    return out;
}

// The world of the damaged-file runs: the shipped language files, a data
// set that builds the write image, scripted messages.
class DamagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testenv::FreshProgramState();
        InitExtFlags.fill(0);
        ImportDone = 0;
        ResetConflictState();
        ClearImportFlags();
        ProgressReset();
    }
    void TearDown() override {
        testenv::ResetImageState();
        SameName = 0;
        platform::SetLocaleOverride(std::nullopt);
    }

    // The code page's data: 1252 with English texts and distinct names, 936
    // with Chinese texts, pairs of equal names and the duplicate-name mode;
    // both with the round trip's hard names (commas, quotes, line breaks,
    // "|", text beyond ASCII) and members that point at channels and
    // contacts no longer in use.
    void UseCodePage(int codePage) {
        codePage_ = codePage;
        platform::SetLocaleOverride(codePage == 936 ? 0x804 : 0x409);
        LanguageFile = codePage == 936 ? QStringLiteral("\\language\\chinese.ini") : QStringLiteral("\\language\\english.ini");
        SameName = codePage == 936 ? 1 : 0;
        Data = DataSet();
        InitAllData();
        listdata::FillEveryList(kContacts, SameName > 0, listdata::HardCases{codePage});
        Data.SettingsData.OneKeySet.StatusMessages[0].StatusText =
            (codePage == 936 ? QString::fromUtf8("中文, \"状态\"") : QString::fromUtf8("Zoë, \"status\"")) + QChar(0);
        // Part of each table in use keeps the files short; zones and scan
        // lists keep members among the channels no longer in use.
        for (int i = kChannels; i < kChannelCount; ++i) Data.CHTable[i].Used = 0;
        for (int i = kGroupLists; i < kGCallCount; ++i) Data.GCallTable[i].Used = 0;
        Data.CHTable[2].Used = 0;       // a member of zone 0 and of some scan lists
        Data.ContactTable[9].Used = 0;  // a member of a group list
        base = Data;
    }

    // True when the data builds the write image; the messages shown
    // otherwise.
    bool Builds(QStringList* messages) {
        testenv::ResetImageState();
        // Built without write marks, as an export builds it: the marks play
        // no part in what a packer takes, and the pass that clears them
        // would take most of each run's time.
        BlockMarkAll = 0;
        ui.shown.clear();
        BuildWriteImage();
        if (messages) *messages = ui.texts();
        return ImageBuilt == -1 && ui.shown.empty();
    }

    // The export of every list from the data.
    std::vector<std::pair<int, QByteArray>> Exports() {
        std::vector<std::pair<int, QByteArray>> files;
        for (int t : kLists) {
            const QString name = QStringLiteral("export%1.CSV").arg(t);
            EXPECT_TRUE(ExportToFile(t, home.file(name))) << t;
            files.emplace_back(t, home.read(name));
        }
        return files;
    }

    // The damaged variants of every list's export.
    std::vector<Variant> AllVariants(bool big) {
        std::vector<Variant> all;
        for (const auto& [list, file] : Exports()) {
            std::vector<Variant> v = VariantsOf(list, file, codePage_, big);
            all.insert(all.end(), v.begin(), v.end());
        }
        return all;
    }

    // Imports each variant that `take` picks into the base data,
    // as the import dialog does, and returns the failures: the export itself
    // not applied, a list not applied that changed the data, or an applied
    // one whose data a packer refuses (other than a known refusal, which is
    // counted).
    QStringList Run(const std::vector<Variant>& variants, const std::function<bool(const Variant&)>& take) {
        QStringList failures;
        const QString name = QStringLiteral("damaged.CSV");
        const QString path = home.file(name);
        for (size_t i = 0; i < variants.size(); ++i) {
            const Variant& v = variants[i];
            if (!take(v)) continue;
            Data = base;
            ResetConflictState();
            ClearImportFlags();
            ui.shown.clear();
            ui.answers.clear();
            if (i % 2 == 0) {
                // duplicate names: go on and number them
                ui.answer(platform::MsgAnswer::Yes);
                ui.answer(platform::MsgAnswer::Yes);
            }
            // A new file each time: one rewritten in place is written out
            // to the disk at once, which takes most of a run's time.
            QFile::remove(path);
            home.write(name, v.bytes);
            const FileImport r = ImportFromFile(v.listType, path);
            if (r != FileImport::Stopped) ApplyImportedLists();
            ++runs;
            if (r != FileImport::Read) {
                if (v.index == 0) failures << QString::fromStdString(v.label) + ": the export itself is not applied";
                if (!(Data == base)) failures << QString::fromStdString(v.label) + ": not applied, data changed";
                continue;
            }
            QStringList messages;
            if (Builds(&messages)) continue;
            failures << QString::fromStdString(v.label) + ": " + messages.join(", ") + " after " +
                            QString::fromLatin1(v.bytes.left(300).toPercentEncoding(" ,\"\r\n"));
        }
        return failures;
    }

    // Runs the variants of both code pages that `take` picks.
    void RunBothCodePages(bool big, const std::function<bool(const Variant&)>& take) {
        for (int codePage : {1252, 936}) {
            UseCodePage(codePage);
            QStringList messages;
            ASSERT_TRUE(Builds(&messages)) << codePage << ": " << messages.join(", ").toStdString();
            Data = base;  // as it was before the build compacted the contacts
            const std::vector<Variant> variants = AllVariants(big);
            const QStringList failures = Run(variants, take);
            EXPECT_TRUE(failures.isEmpty()) << codePage << ": " << failures.size() << " failed\n"
                                            << failures.mid(0, 40).join('\n').toStdString();
        }
    }

    static constexpr int kContacts = 60;
    static constexpr int kChannels = 64;
    static constexpr int kGroupLists = 16;
    testenv::TempHome home{true};
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
    DataSet base;
    int codePage_ = 1252;
    int runs = 0;
};

}  // namespace damaged
