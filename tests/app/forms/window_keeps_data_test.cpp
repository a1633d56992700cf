// Every window keeps what it was not asked to change. Each window of the
// program (windowtable.h) is opened on stored data that no box would let a
// user type (odddata.h: texts at their full byte width or padded with blanks
// and NULs, Chinese under code page 936, reserved bytes, members pointing at
// unused entries, numbers a box could not produce), and
//   1. OK is pressed without touching anything;
//   2. one character is typed at the end of each text box, and of the text
//      editor of each cell in the first rows of every grid, and taken away
//      again with Backspace (the user turning to another window and back in
//      between), box after box as a user clicks through them, and OK is
//      pressed.
// After each, the data file's bytes, the program folder's files and the
// program-wide settings outside the data set must be as they were. The only
// changes allowed are the corrections a rule of the window makes, listed in
// Allowances() beside the window with the rule.
//
// A failure names the language, the window, the way in (untouched, or the
// box typed into), and each field with its value before and after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/forms/appforms.h"
#include "common/featureflags.h"
#include "common/forms/flexgrid.h"
#include "common/langtext.h"
#include "common/language.h"
#include "data/band.h"
#include "data/chtemplate.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "odddata.h"
#include "platform/forms/qtui.h"
#include "platform/locale.h"
#include "radiolink/commhooks.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/radiolinkforms.h"
#include "recordfields.h"
#include "signalling/fivetonedialog.h"
#include "testenv.h"
#include "windowtable.h"

namespace {

using odddata::TextStyle;
using recordfields::Change;
using windowtable::WindowCase;

// ---- What may change ---------------------------------------------------------

// A change that a rule of a window makes to a stored value: `windows` is a
// regular expression over the window's name (or its name and face,
// "Frm_Opt (page 3)"), `path` one over the field's path ("file <name>" for
// a file of the program folder, "message" for a message shown); `fits`, when
// set, tells whether the value after is what the rule makes of the value
// before (given both data sets).
using Fits = std::function<bool(const Change&, const DataSet& before, const DataSet& after)>;
struct Allowance {
    const char* windows;
    const char* path;
    Fits fits;
    const char* rule;
};

// A text as a box shows it: cut before its first NUL, trailing blanks removed.
QString Shown(const QString& t) {
    QString s = t.left(t.indexOf(QChar(0)) < 0 ? t.size() : t.indexOf(QChar(0)));
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// The text is stored as its box showed it: the same characters before the
// first NUL, whatever the padding after them.
const Fits kSameText = [](const Change& c, const DataSet&, const DataSet&) {
    return Shown(c.before.text) == Shown(c.after.text);
};

Fits Becomes(double v) {
    return [v](const Change& c, const DataSet&, const DataSet&) { return c.after.number == v; };
}

// The index that follows `name[` in a change's path ("Codes[3].Code" and
// "Codes" give 3); without a name, the first index of the path.
int IndexIn(const Change& c, const std::string& name = {}) {
    const std::string& p = c.before.path;
    const size_t open = p.find(name + "[");
    return open == std::string::npos ? -1 : std::stoi(p.substr(open + name.size() + 1));
}
int RecordOf(const Change& c) { return IndexIn(c); }

template <int N>
std::vector<int> Slots(const std::array<int16_t, N>& a, int count) {
    return {a.begin(), a.begin() + std::clamp(count, 0, N)};
}

// A member list of indexes keeps, in order, the members whose entry is in use.
template <class Used>
bool KeepsMembersInUse(const std::vector<int>& before, const std::vector<int>& after, Used used) {
    std::vector<int> kept;
    for (int m : before)
        if (used(m)) kept.push_back(m);
    return kept == after;
}

bool ChannelUsed(const DataSet& d, int c) { return c >= 0 && c < kChannelCount && d.CHTable[c].Used > 0; }

// The first zone in use that lists the channel, -1 for none.
int ZoneOf(const DataSet& d, int channel) {
    if (!ChannelUsed(d, channel)) return -1;
    for (int z = 0; z < kZoneCount; ++z) {
        const ZoneInfo& zone = d.ZoneTable[z];
        if (zone.Used > 0 &&
            std::ranges::count(Slots<kZoneMemberCount>(zone.Members.Members, zone.Members.Count), channel))
            return z;
    }
    return -1;
}

// The zone's members: those whose channel is in use, in their order; empty
// slots after them.
const Fits kZoneMembersInUse = [](const Change& c, const DataSet& before, const DataSet& after) {
    const auto& b = before.ZoneTable[RecordOf(c)].Members;
    const auto& a = after.ZoneTable[RecordOf(c)].Members;
    return KeepsMembersInUse(Slots<kZoneMemberCount>(b.Members, b.Count), Slots<kZoneMemberCount>(a.Members, a.Count),
                             [&](int m) { return ChannelUsed(before, m); }) &&
           std::all_of(a.Members.begin() + a.Count, a.Members.end(), [](int16_t m) { return m == -1; });
};

const Fits kRoamMembersInUse = [](const Change& c, const DataSet& before, const DataSet& after) {
    const auto& b = before.RomaZoneTable[RecordOf(c)].Members;
    const auto& a = after.RomaZoneTable[RecordOf(c)].Members;
    return KeepsMembersInUse(Slots<kRomaZoneMemberCount>(b.Members, b.Count),
                             Slots<kRomaZoneMemberCount>(a.Members, a.Count),
                             [&](int m) { return m >= 0 && m < kWanderCHCount && before.WanderCHTable[m].Used > 0; });
};

// The group list's members: the group contacts in use, in their order.
const Fits kGroupMembersInUse = [](const Change& c, const DataSet& before, const DataSet& after) {
    const GCallInfo& b = before.GCallTable[RecordOf(c)];
    const GCallInfo& a = after.GCallTable[RecordOf(c)];
    const std::vector<int> was(b.Members.begin(), b.Members.begin() + std::clamp<int>(b.Count, 0, kGCallMemberCount));
    const std::vector<int> now(a.Members.begin(), a.Members.begin() + std::clamp<int>(a.Count, 0, kGCallMemberCount));
    return KeepsMembersInUse(was, now, [&](int m) {
        return m >= 0 && m < kContactCount && before.ContactTable[m].Used > 0 && before.ContactTable[m].CallType == 1;
    });
};

// Every scan list's members: those whose channel is in use and in a zone in
// use, each with the first such zone, in their order (what lies after the
// last member is not looked at); a priority channel that is no member
// becomes none.
const Fits kScanMembersInZones = [](const Change&, const DataSet& before, const DataSet& after) {
    for (int s = 0; s < kScanCount; ++s) {
        const ScanInfo& b = before.ScanTable[s];
        const ScanInfo& a = after.ScanTable[s];
        if (b.Used < 1) continue;
        std::vector<std::pair<int, int>> kept, now;
        for (int i = 0; i < std::clamp<int>(b.Members.Count, 0, kScanMemberCount); ++i)
            if (const int z = ZoneOf(after, b.Members.Channels[size_t(i)]); z >= 0)
                kept.push_back({b.Members.Channels[size_t(i)], z});
        for (int i = 0; i < std::clamp<int>(a.Members.Count, 0, kScanMemberCount); ++i)
            now.push_back({a.Members.Channels[size_t(i)], a.Members.Zones[size_t(i)]});
        if (kept != now) return false;
        for (auto [was, is] : {std::pair{b.Options.Priority1, a.Options.Priority1},
                               std::pair{b.Options.Priority2, a.Options.Priority2}}) {
            const bool member = std::ranges::count_if(now, [&](auto m) { return m.first == was - 2; }) > 0;
            if (is != (was < 2 || member ? was : 0)) return false;
        }
    }
    return true;
};

// A channel's scan lists: those in use, first occurrence only, in their
// order, then empty bytes.
const Fits kScanListsInUse = [](const Change& c, const DataSet& before, const DataSet& after) {
    const auto& b = before.CHTable[RecordOf(c)].ScanLists;
    const auto& a = after.CHTable[RecordOf(c)].ScanLists;
    std::vector<int> kept;
    for (uint8_t s : b)
        if (s < kScanCount && after.ScanTable[s].Used > 0 && !std::ranges::count(kept, s)) kept.push_back(s);
    kept.resize(b.size(), 255);
    return std::equal(kept.begin(), kept.end(), a.begin());
};

// A reference to an entry that is not in use becomes none (0).
const Fits kNoneForUnused = Becomes(0);

// The first contact in use, for a channel whose contact is not in use.
const Fits kFirstUsedContact = [](const Change& c, const DataSet& before, const DataSet&) {
    for (int k = 0; k < kContactCount; ++k)
        if (before.ContactTable[k].Used > 0) return c.after.number == k;
    return c.after.number == 0;
};

const std::vector<Allowance>& Allowances() {
    static const std::vector<Allowance> list = {
        // The list editors.
        {"Frm_X_Person|Frm_X_Zone|Frm_X_Scan|Frm_X_Contact|Frm_X_RomaZone|Frm_X_CH|Frm_X_CB|Frm_X_SMS",
         R"(\w+Table\[0\]\.(Name|City|Callsign|State|Country|Remarks|Text))", kSameText,
         "a text is stored as its box shows it, followed by one NUL and padded with blanks"},
        {"Frm_X_GCall|Frm_X_WanderCH", R"(\w+Table\[0\]\.Name)", kSameText,
         "a name is stored as its box shows it, padded with blanks"},
        {"Frm_X_Zone", R"(ZoneTable\[0\]\.Members\..*)", kZoneMembersInUse,
         "a member whose channel is not in use is not shown, and the store drops it"},
        {"Frm_X_Zone|Frm_X_Scan", R"(ScanTable\[\d+\]\.(Members\..*|Options\.Priority\d))", kScanMembersInZones,
         "scan-list members are kept with the first zone that lists their channel, the others and priority "
         "channels that are no members are dropped"},
        {"Frm_X_Scan|Frm_X_CH", R"(CHTable\[\d+\]\.ScanLists\[\d+\])", kScanListsInUse,
         "a channel keeps only the scan lists that are in use"},
        {"Frm_X_RomaZone", R"(RomaZoneTable\[0\]\.Members\..*)", kRoamMembersInUse,
         "a member whose roaming channel is not in use is not shown, and the store drops it"},
        {"Frm_X_GCall", R"(GCallTable\[0\]\.Count)", kGroupMembersInUse,
         "a member that is not a group contact in use is dropped by the store"},
        {"Frm_X_GCall", R"(CHTable\[\d+\]\.RxGroupList)", kNoneForUnused,
         "a channel's receive group list that is not in use becomes none"},
        {"Frm_X_CH", R"(CHTable\[0\]\.Contact)", kFirstUsedContact,
         "a channel whose contact is not in use gets the first contact in use"},
        {"Frm_X_Contact", R"(ContactTable\[0\]\.Ring)", kNoneForUnused,
         "without the vibration feature a ring setting above 1 is shown and stored as 0"},

        // The settings dialogs.
        {"Frm_Opt", R"(SettingsData\.OptionSet\.RadioLanguage)", Becomes(1),
         "without a software variant the radio language is stored as 1"},
        {"Frm_APRS", R"(APRSData\.ReportChannels\[\d\])", kNoneForUnused,
         "a report channel that is not in use is shown and stored as none"},
        {"Frm_APRS", R"(APRSData\.FixedBeacon)", Becomes(1),
         "without the GPS feature the fixed beacon is shown and stored as 1"},
        {"FrmAlert", R"(SettingsData\.AlertSet\.(AlarmContact\.(Name|City)|AlarmText|StunText|KillText|WakeUpText))",
         kSameText, "the texts are stored as shown, padded with blanks"},
        {"Frm_OneKey", R"(SettingsData\.OneKeySet\.OneKeys\[0\]\.CallAction)", kNoneForUnused,
         "a call to a contact that is not in use loses its call action"},
        {"Frm_OneKey", R"(SettingsData\.OneKeySet\.OneKeys\[0\]\.CallTarget)", kNoneForUnused,
         "leaving a key's call type or target cell on a contact that is not in use stores none"},
        {"Frm_OneKey", R"(SettingsData\.OneKeySet\.QuickCalls\[0\]\.CodeNo)", kNoneForUnused,
         "a quick call's code cell lists the codes that exist; leaving it on a code that does not stores none"},

        // The signalling dialogs (the 5-tone sub-dialogs end in the 5-tone OK).
        {"Frm2Tone", R"((SettingsData\.TwoToneSet\.Codes\[\d+\]\.CodeName|TwoToneDecode\[\d+\]\.EntryName))", kSameText,
         "leaving a name cell stores the name as it shows, padded with blanks"},
        {"FrmDTMF", R"(SettingsData\.DTMFSet\.PauseTime)", kNoneForUnused,
         "a pause time beyond the auto-reset time is shown and stored as none"},
        {"FrmDTMF", R"(SettingsData\.DTMFSet\.PttId)", kNoneForUnused, "a PTT-ID switch above 1 is stored as off"},
        {"FrmDTMF|Frm2Tone|Frm5Tone|FrmSpecial|Frm5ToneDefTS", R"(CHTable\[\d+\]\.TwoToneDecodeNo)", kNoneForUnused,
         "after OK a channel's 2-tone decode entry that is not in use becomes none"},
        {"FrmDTMF|Frm2Tone|Frm5Tone|FrmSpecial|Frm5ToneDefTS", R"(SettingsData\.OneKeySet\.QuickCalls\[\d\]\.CodeNo)",
         kNoneForUnused, "after OK a quick call to a code that is not in use becomes none"},
        {"Frm5Tone|FrmSpecial|Frm5ToneDefTS",
         R"(SettingsData\.FiveToneSet\.(OwnId|InfoCodes\[\d+\]\.(Code|Name)|Codes\[\d+\]\.CodeName))", kSameText,
         "own ID, information codes and code names are stored as shown, padded with blanks"},
        {"Frm5Tone|FrmSpecial|Frm5ToneDefTS", R"(SettingsData\.FiveToneSet\.Codes\[\d+\]\.CodeLength)",
         [](const Change& c, const DataSet&, const DataSet& after) {
             return c.after.number ==
                    Shown(after.SettingsData.FiveToneSet.Codes[size_t(IndexIn(c, "Codes"))].Code).size();
         },
         "every code's length field becomes the length of its code"},
        {"Frm5Tone|FrmSpecial|Frm5ToneDefTS",
         R"(SettingsData\.FiveToneSet\.Codes\[\d+\]\.(CodeName|Standard|ToneTime))",
         [](const Change& c, const DataSet& before, const DataSet&) {
             if (before.SettingsData.FiveToneSet.Codes[size_t(IndexIn(c, "Codes"))].Used > 0) return false;
             return c.after.isText ? Shown(c.after.text).isEmpty()
                                   : c.after.number == (c.before.path.ends_with("ToneTime") ? 70 : 0);
         },
         "a code that is not in use is stored with standard 0, tone time 70 and no name"},
        {"FrmSpecial",
         R"(SettingsData\.FiveToneSet\.(AniSeparatorDigit|Codes\[0\]\.(Code|CodeLength|Used)|PttIdBegin\.(Code|CodeLength)))",
         {},
         "OK writes the special call built into the code it was opened for"},

        // Dialogs whose OK stores their choice outside the data.
        {"Frm_Annex|Frm_Extended", R"(file Init\.EXT)",
         [](const Change& c, const DataSet&, const DataSet&) {
             return c.after.text == QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(InitExtFlags.data()),
                                                                   int(InitExtFlags.size()))
                                                            .toHex());
         },
         "OK writes the feature flags, unchanged, to Init.EXT"},
        {"Frm_ToolMode", R"(file language/mysetup\.ini)",
         [](const Change& c, const DataSet&, const DataSet&) {
             return SameName == 0 && c.after.text.contains(QLatin1String("SameName=0"));
         },
         "OK stores the duplicate-name mode shown (off) in the user settings"},
        {"FrmModel", R"(message)",
         [](const Change& c, const DataSet&, const DataSet&) { return c.after.text == GetLangText(99117); },
         "OK asks before new data is made (the answer here: Cancel)"},
    };
    return list;
}

bool Allowed(const WindowCase& c, const Change& ch, const DataSet& before, const DataSet& after) {
    for (const Allowance& a : Allowances()) {
        const QRegularExpression windows(QStringLiteral("^(") + a.windows + ")$");
        if (!windows.match(c.name).hasMatch() && !windows.match(c.where).hasMatch()) continue;
        if (!QRegularExpression(QStringLiteral("^(") + a.path + ")$")
                 .match(QString::fromStdString(ch.before.path))
                 .hasMatch())
            continue;
        if (!a.fits || a.fits(ch, before, after)) return true;
    }
    return false;
}

// ---- The state a window may touch --------------------------------------------

struct Snapshot {
    const DataSet* data = nullptr;        // shares the tables of the working data it was taken of
    std::map<QString, QByteArray> files;  // the program folder, but its language files
    CHInfo channelTemplate;
    // The recording list read from the radio, sharing the records of the
    // program's own.
    std::optional<Table<RecordInfo, kRecordCount>> recordings;
    std::optional<Table<RecordAudio, kRecordCount>> recordingAudio;
    std::array<unsigned char, 100> flags{};
    int sameName = 0;
    int language = 0;
    int band = 0;
    QString bandText;
};

QByteArray FileBytes(const DataSet& d) {
    QByteArray bytes;
    BuildDataFileBytes(d, QStringLiteral("GBK"), false, bytes);
    return bytes;
}

// Takes the state into s, its data set into store (kept from take to take,
// as a data set is large to build).
Snapshot Take(const QString& home, DataSet& store) {
    Snapshot s;
    ShareDataSet(store, Data);
    s.data = &store;
    QDirIterator it(home, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(home + "/language/") && path.endsWith(QLatin1String(".ini")) &&
            !path.endsWith(QLatin1String("mysetup.ini")))
            continue;
        QFile f(path);
        s.files[path.mid(home.size() + 1)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    s.channelTemplate = ChannelTemplate;
    s.recordings.emplace(RecordInfoTable);
    s.recordingAudio.emplace(RecordAudioList);
    s.flags = InitExtFlags;
    s.sameName = SameName;
    s.language = LanguageNo;
    s.band = BandCode;
    s.bandText = BandText;
    return s;
}

Change TextChange(const std::string& path, const QString& before, const QString& after) {
    return {{path, recordfields::Quoted(before), true, before, 0}, {path, recordfields::Quoted(after), true, after, 0}};
}
Change NumberChange(const std::string& path, double before, double after) {
    return {{path, QString::number(before).toStdString(), false, {}, before},
            {path, QString::number(after).toStdString(), false, {}, after}};
}

// A file's bytes as a change shows them: an INI file as its text, any other
// in hexadecimal; "(none)" for no file.
QString FileShown(const QString& name, const QByteArray* bytes) {
    if (!bytes) return QStringLiteral("(none)");
    return name.endsWith(QLatin1String(".ini")) ? QString::fromLocal8Bit(*bytes) : QString::fromLatin1(bytes->toHex());
}

// What changed from before to after, and the messages shown, that no rule of
// the window allows.
QStringList Changes(const WindowCase& c, const Snapshot& before, const Snapshot& after, const QStringList& messages) {
    const DataSet& was = *before.data;
    const DataSet& is = *after.data;
    std::vector<Change> changes;
    if (!(was == is)) {
        const QByteArray wasFile = FileBytes(was);
        const QByteArray isFile = FileBytes(is);
        if (wasFile != isFile) {
            changes = recordfields::DataSetChanges(was, is);
            if (changes.empty()) {
                qsizetype i = 0;
                while (i < wasFile.size() && i < isFile.size() && wasFile[i] == isFile[i]) ++i;
                changes.push_back(TextChange("data file", QStringLiteral("%1 bytes").arg(wasFile.size()),
                                             QStringLiteral("%1 bytes, from byte %2 on").arg(isFile.size()).arg(i)));
            }
        }
    }
    for (const auto& [name, bytes] : after.files) {
        const auto it = before.files.find(name);
        const QByteArray* old = it == before.files.end() ? nullptr : &it->second;
        if (!old || *old != bytes)
            changes.push_back(TextChange("file " + name.toStdString(), FileShown(name, old), FileShown(name, &bytes)));
    }
    for (const auto& [name, bytes] : before.files)
        if (!after.files.count(name))
            changes.push_back(
                TextChange("file " + name.toStdString(), FileShown(name, &bytes), FileShown(name, nullptr)));
    recordfields::AddChanges(before.channelTemplate, after.channelTemplate, "ChannelTemplate", changes);
    recordfields::AddTableChanges(*before.recordings, *after.recordings, "RecordInfoTable", changes);
    recordfields::AddTableChanges(*before.recordingAudio, *after.recordingAudio, "RecordAudioList", changes);
    for (size_t i = 0; i < before.flags.size(); ++i)
        if (before.flags[i] != after.flags[i])
            changes.push_back(NumberChange("InitExtFlags[" + std::to_string(i) + "]", before.flags[i], after.flags[i]));
    if (before.sameName != after.sameName) changes.push_back(NumberChange("SameName", before.sameName, after.sameName));
    if (before.language != after.language)
        changes.push_back(NumberChange("LanguageNo", before.language, after.language));
    if (before.band != after.band) changes.push_back(NumberChange("BandCode", before.band, after.band));
    if (before.bandText != after.bandText) changes.push_back(TextChange("BandText", before.bandText, after.bandText));
    for (const QString& m : messages) changes.push_back(TextChange("message", QString(), m));

    QStringList out;
    for (const Change& ch : changes)
        if (!Allowed(c, ch, was, is))
            out << (ch.before.path == "message" ? "message " + QString::fromStdString(ch.after.shown)
                                                : QString::fromStdString(ch.Describe()));
    return out;
}

// ---- Working a window as a user does -----------------------------------------

QString TextOf(QWidget* box) {
    if (auto* l = qobject_cast<QLineEdit*>(box)) return l->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

QString NameOfBox(QWidget* box) {
    QString n = box->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(box->metaObject()->className());
    return n;
}

// The text boxes a user can type into, in the order the window made them.
std::vector<QWidget*> TextBoxes(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (auto* l = qobject_cast<QLineEdit*>(w)) {
            if (l->isReadOnly() || qobject_cast<QComboBox*>(l->parentWidget())) continue;
            out.push_back(w);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->isReadOnly()) {
            out.push_back(w);
        }
    }
    return out;
}

// The button that closes the window keeping what it shows: OK, or Close
// where there is no OK.
QPushButton* OkButton(QWidget* window) {
    for (const char* name : {"CommandOK", "cmdOK", "CommandClose", "Command_Close"})
        for (QPushButton* b : window->findChildren<QPushButton*>(QLatin1String(name)))
            if (b->isVisibleTo(window) && b->isEnabled()) return b;
    return nullptr;
}

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The user turns to another window and comes back (the focus leaves the
// window and comes back to the same box).
void SwitchAwayAndBack(QWidget* window) {
    static QWidget* elsewhere = [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("elsewhere"));
        w->resize(50, 50);
        w->show();
        return w;
    }();
    QApplication::setActiveWindow(elsewhere);
    Settle();
    QApplication::setActiveWindow(window);
    Settle();
}

// Types one character into the box as the keyboard sends it (a character
// beyond ASCII as an input method hands it over).
void TypeChar(QWidget* box, QChar c) {
    if (c.unicode() >= 32 && c.unicode() < 127)
        QTest::keyClicks(box, QString(c));
    else
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks into the box, goes to the end of its text, types one character the
// box takes and takes it away with Backspace. Where the box takes no
// character (it is full), its last character is selected and typed over.
// Returns what the box showed that it should not have.
QStringList TypeAndTakeBack(QWidget* box) {
    QStringList problems;
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    Settle();
    const bool plain = qobject_cast<QPlainTextEdit*>(box) != nullptr;
    QTest::keyClick(box, Qt::Key_End, plain ? Qt::ControlModifier : Qt::NoModifier);
    const QString before = TextOf(box);
    const QString quoted = QString::fromStdString(recordfields::Quoted(before));
    auto check = [&](const QString& what) {
        const QString now = TextOf(box);
        if (now != before)
            problems << NameOfBox(box) + ": " + what + " turned " + quoted + " into " +
                            QString::fromStdString(recordfields::Quoted(now));
    };
    for (const QChar c : QStringLiteral("1aA0.-#")) {
        TypeChar(box, c);
        const QString now = TextOf(box);
        if (now == before) continue;  // not taken
        if (now != before + c) {
            problems << NameOfBox(box) + ": typing \"" + c + "\" at the end turned " + quoted + " into " +
                            QString::fromStdString(recordfields::Quoted(now));
        }
        SwitchAwayAndBack(box->window());
        QTest::keyClick(box, Qt::Key_Backspace);
        check(QStringLiteral("typing \"%1\" and Backspace").arg(c));
        return problems;
    }
    if (before.isEmpty()) return problems;
    // The box takes no more: its last character is selected and typed over.
    const QChar last = before.back();
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    SwitchAwayAndBack(box->window());
    TypeChar(box, last);
    check(QStringLiteral("typing its last character \"%1\" over itself").arg(last));
    return problems;
}

// The grids of a window that show cells a user can enter.
std::vector<FlexGrid*> VisibleGrids(QWidget* window) {
    std::vector<FlexGrid*> out;
    for (FlexGrid* g : window->findChildren<FlexGrid*>())
        if (g->isVisibleTo(window) && g->isEnabled()) out.push_back(g);
    return out;
}

// Enters a cell as a user does (a click, and a double-click where a click
// opens no editor); where a text editor opens over it, types into it and
// takes the character back. The next cell entered, or OK, leaves it.
QStringList EnterCell(FlexGrid* grid, int row, int col, const QString& name) {
    const QRect cell = grid->CellRect(row, col);
    if (cell.isEmpty()) return {};
    auto editor = [grid]() -> QLineEdit* {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && grid->isAncestorOf(e) && e->isVisible() ? e : nullptr;
    };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    Settle();
    if (!editor()) {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        Settle();
    }
    QStringList out;
    if (QLineEdit* e = editor())
        for (const QString& p : TypeAndTakeBack(e)) out << name + " " + p;
    return out;
}

// What a user types into or enters in a window: every text box, and the
// first rows of every grid, cell by cell.
struct Target {
    QString name;
    QPointer<QWidget> box;
    QPointer<FlexGrid> grid;
    int row = 0, col = 0;

    QStringList Act() const {
        if (grid) return EnterCell(grid, row, col, name);
        if (box && box->isVisible() && box->isEnabled()) return TypeAndTakeBack(box);
        return {};
    }
};

std::vector<Target> Targets(QWidget* window) {
    std::vector<Target> out;
    for (QWidget* box : TextBoxes(window)) out.push_back({NameOfBox(box), box, nullptr});
    for (FlexGrid* g : VisibleGrids(window))
        for (int r = g->FixedRows(); r < std::min(g->Rows(), g->FixedRows() + 2); ++r)
            for (int c = g->FixedCols(); c < g->Cols(); ++c)
                if (g->IsCellEnabled(r, c) && !g->CellRect(r, c).isEmpty())
                    out.push_back(
                        {QStringLiteral("%1 cell (%2,%3)").arg(g->objectName()).arg(r).arg(c), nullptr, g, r, c});
    return out;
}

struct Language {
    int number;
    const char* name;
};

class WindowKeepsData : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        RegisterFoundationForms(qt_);
        RegisterRadioLinkForms(qt_);
        qt_.SetTextLookup([](long id) { return GetLangText(id); });
    }
    void TearDown() override {
        ResetCommJobHooks();
        platform::SetLocaleOverride(std::nullopt);
    }

    // A fresh start in the language under test on a Chinese system (code
    // page 936), with the odd data stored and the window's state set, the
    // data as the data file gives it back.
    void Prepare(const WindowCase& c, TextStyle style) {
        // The program folder as installed: the files a window wrote before are gone.
        QDirIterator it(home_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!QRegularExpression(QStringLiteral("/language/(english|chinese|Tchinese)\\.ini$"))
                     .match(path)
                     .hasMatch())
                QFile::remove(path);
        }
        testenv::FreshProgramState();
        platform::SetLocaleOverride(0x804);
        DataFileEnv.localeIdText = QStringLiteral("804");
        InitExtFlags.fill(0);
        TransferType = 0;
        SetLanguage(GetParam().number);
        // The odd data as a data file gives it back, which the file then
        // keeps; made once for each way of filling the texts.
        DataSet& odd = style == TextStyle::Full ? oddFull_ : oddShort_;
        if (odd.CHTable[0].Used < 1) {
            odddata::FillOddData(style);
            for (int round = 0; round < 2; ++round) {
                DataSet read;
                ASSERT_EQ(ParseDataFile(FileBytes(Data), read, DataFileReadOptions{}).status, DataFileStatus::Ok);
                Data = read;
            }
            DataSet again;
            ParseDataFile(FileBytes(Data), again, DataFileReadOptions{});
            const std::vector<Change> unstable = recordfields::DataSetChanges(Data, again);
            ASSERT_TRUE(unstable.empty()) << "the data file does not keep " << unstable.front().Describe();
            odd = Data;
        }
        {
            const TableSharing share;
            Data = odd;
        }
        odddata::FillOddRecordings();
        if (c.before) c.before();
        ShareDataSet(FileImage, Data);
    }

    // Opens the window, runs act on it, presses its OK and says what changed.
    QStringList Run(const WindowCase& c, TextStyle style, const std::function<QStringList(QWidget*)>& act) {
        QStringList problems;
        Prepare(c, style);
        if (::testing::Test::HasFatalFailure()) return {"could not prepare"};
        const Snapshot before = Take(home_.path(), before_);
        scripted_.shown.clear();
        // Some windows delete themselves when they close.
        QPointer<QWidget> w(c.create(nullptr));
        if (!w) return {"not built"};
        const auto done = qScopeGuard([&] { delete w.data(); });
        w->show();
        QApplication::setActiveWindow(w);
        Settle();
        if (act) problems << act(w);
        if (QPushButton* ok = OkButton(w)) {
            QTest::mouseClick(ok, Qt::LeftButton);
            // A commit from a timer (the editors') runs at once.
            if (w)
                for (QTimer* timer : w->findChildren<QTimer*>())
                    if (timer->isActive() && timer->interval() > 0) timer->setInterval(0);
            QElapsedTimer wait;
            wait.start();
            while (w && w->isVisible() && wait.elapsed() < 500) {
                QApplication::processEvents();
                if (w && w->isVisible()) QThread::msleep(1);
            }
            if (w && w->isVisible()) {
                problems << QStringLiteral("OK does not close the window");
                w->hide();
            }
        } else {
            w->close();
        }
        Settle();
        if (!c.registered && (c.name == "FrmSpecial" || c.name == "Frm5ToneDefTS") && w && w->isHidden() &&
            qobject_cast<QDialog*>(w.data())->result() == QDialog::Accepted)
            windowtable::SubDialogFiveTone().OK();  // the 5-tone dialog's OK after its sub-dialog's
        QStringList messages;
        for (const auto& m : scripted_.shown) messages << m.text;
        problems << Changes(c, before, Take(home_.path(), after_), messages);
        return problems;
    }

    testenv::TempHome home_{true};
    testenv::ScriptedUi scripted_;
    platform::QtUi qt_;
    DataSet oddFull_, oddShort_, before_, after_;
};

TEST_P(WindowKeepsData, OkWithoutAnEditAndTypingTakenBackChangeNothing) {
    QStringList failures;
    const QString language = QString::fromLatin1(GetParam().name);
    for (const WindowCase& c : windowtable::EveryWindow(qt_)) {
        for (TextStyle style : {TextStyle::Full, TextStyle::Short}) {
            const QString where =
                language + ", " + c.where + (style == TextStyle::Full ? ", full texts" : ", short texts");
            const QStringList untouched = Run(c, style, {});
            for (const QString& p : untouched) failures << where + ", untouched: " + p;

            // Every box and cell in turn, then OK; a change that OK alone
            // does not make is traced to its box or cell by working that one
            // alone.
            int targets = 0;
            const QStringList typed = Run(c, style, [&](QWidget* w) {
                QStringList p;
                const std::vector<Target> list = Targets(w);
                targets = int(list.size());
                for (const Target& t : list) p << t.Act();
                return p;
            });
            QStringList fresh;
            for (const QString& p : typed)
                if (!untouched.contains(p)) fresh << p;
            if (fresh.isEmpty()) continue;
            for (int k = 0; k < targets; ++k) {
                QString name;
                const QStringList one = Run(c, style, [&](QWidget* w) {
                    const std::vector<Target> list = Targets(w);
                    if (k >= int(list.size())) return QStringList{"box missing"};
                    name = list[size_t(k)].name;
                    return list[size_t(k)].Act();
                });
                for (const QString& p : one)
                    if (!untouched.contains(p)) failures << where + ", typed into " + name + ": " + p;
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " changes:\n" << failures.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, WindowKeepsData,
                         ::testing::Values(Language{1, "English"}, Language{2, "SimplifiedChinese"},
                                           Language{3, "TraditionalChinese"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
