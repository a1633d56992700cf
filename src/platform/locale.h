#pragma once
// The system locale as the program sees it: a locale id (0x804 Simplified
// Chinese, 0x404 Traditional Chinese, 0x409 anything else) taken from LC_ALL,
// LC_MESSAGES or LANG, and the ANSI code page that follows from it.
#include <QString>
#include <optional>

namespace platform {

long SystemDefaultLCID();
long UserDefaultLCID();
// 936, 950 or 1252.
int SystemAnsiCodePage();
int CodePageOfLCID(long lcid);
// The user's decimal separator as the environment reports it; read only.
QChar UserDecimalSeparator();

// Tests replace the locale id; std::nullopt goes back to the environment.
void SetLocaleOverride(std::optional<long> lcid);

// Operating-system version report. The program runs as on an NT 10.0 system.
struct OsVersion {
    bool ok = true;
    int platformId = 2;
    int major = 10;
    int minor = 0;
};
OsVersion GetOsVersion();
void SetOsVersionOverride(std::optional<OsVersion> v);

}  // namespace platform
