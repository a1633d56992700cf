/*
 * Derives a locale id from the first non-empty of LC_ALL, LC_MESSAGES and LANG and maps it to a
 * code page. It also reads the decimal separator from LC_NUMERIC. Process-wide overrides let tests
 * replace the locale id and the reported OS version.
 */
#include "platform/locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace platform {
namespace {
// Set only through SetLocaleOverride; while it holds a value, SystemDefaultLCID returns it without
// reading the environment.
std::optional<long> g_lcid;
std::optional<OsVersion> g_os;

QString EnvLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return QString::fromLatin1(v);
    }
    return QStringLiteral("C");
}
}  // namespace

long SystemDefaultLCID() {
    if (g_lcid) return *g_lcid;
    const QString loc = EnvLocale();
    // A prefix match, so "zh_CN.UTF-8" also gives 0x804; an empty environment falls back to "C"
    // and so to 0x409.
    if (loc.startsWith(QLatin1String("zh_CN")) || loc.startsWith(QLatin1String("zh_SG"))) return 0x804;
    if (loc.startsWith(QLatin1String("zh_TW")) || loc.startsWith(QLatin1String("zh_HK")) ||
        loc.startsWith(QLatin1String("zh_MO")))
        return 0x404;
    return 0x409;
}

long UserDefaultLCID() { return SystemDefaultLCID(); }

int CodePageOfLCID(long lcid) {
    if (lcid == 0x804) return 936;
    if (lcid == 0x404) return 950;
    return 1252;
}

int SystemAnsiCodePage() { return CodePageOfLCID(SystemDefaultLCID()); }

QChar UserDecimalSeparator() {
    // The C library's numeric locale of the environment, read without changing
    // the process's own locale.
    const QString loc = QString::fromLatin1(std::getenv("LC_NUMERIC") ? std::getenv("LC_NUMERIC") : "");
    locale_t l = newlocale(LC_NUMERIC_MASK, loc.isEmpty() ? "" : loc.toLatin1().constData(), nullptr);
    if (!l) return QLatin1Char('.');
    const char* sep = nl_langinfo_l(RADIXCHAR, l);
    QChar c = (sep && *sep) ? QLatin1Char(sep[0]) : QLatin1Char('.');
    // Freed only after the separator byte has been copied into c, since the string from
    // nl_langinfo_l belongs to this locale object.
    freelocale(l);
    return c;
}

void SetLocaleOverride(std::optional<long> lcid) { g_lcid = lcid; }

OsVersion GetOsVersion() { return g_os ? *g_os : OsVersion{}; }

void SetOsVersionOverride(std::optional<OsVersion> v) { g_os = v; }

}  // namespace platform
