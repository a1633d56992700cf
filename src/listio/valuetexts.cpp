#include "listio/valuetexts.h"

#include <QHash>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "data/fivetonestd.h"
#include "listio/csvline.h"

namespace {

int g_scopes = 0;
QHash<qint64, QString> g_texts;

// The cache key of a text: its section's number in the order first asked,
// then its id.
qint64 TextKey(long id, const char* section) {
    // Sections are mostly named by the same few literals: their addresses
    // are compared before their texts.
    static std::vector<std::pair<const char*, QByteArray>> sections;
    size_t i = 0;
    while (i < sections.size() && sections[i].first != section && sections[i].second != section) ++i;
    if (i == sections.size()) sections.emplace_back(section, QByteArray(section));
    return (static_cast<qint64>(i) << 40) | (static_cast<qint64>(id) & ((qint64{1} << 40) - 1));
}

}  // namespace

QString ListText(long id, const char* section) {
    if (g_scopes == 0) return GetLangText(id, QLatin1String(section));
    const qint64 key = TextKey(id, section);
    auto it = g_texts.constFind(key);
    if (it == g_texts.constEnd()) it = g_texts.insert(key, GetLangText(id, QLatin1String(section)));
    return *it;
}

QString ListText(long id) { return ListText(id, "OTHER"); }

ListTextScope::ListTextScope() { ++g_scopes; }

ListTextScope::~ListTextScope() {
    if (--g_scopes == 0) g_texts.clear();
}

QString ComposeListText(const ComposedText& text) {
    QString s;
    for (const TextPart& p : text) {
        if (p.id > 0)
            s += ListText(p.id, p.section ? p.section : "OTHER");
        else if (p.literal)
            s += QLatin1String(p.literal);
    }
    return s;
}

namespace {

using Text = ComposedText;
constexpr TextPart T(long id) { return TextOf(id); }
constexpr TextPart L(const char* literal) { return Literal(literal); }
QString Compose(const Text& t) { return ComposeListText(t); }

// Which entries a value is written with: every entry, or (kind 0/11) those
// of the table that the extra value's parity selects.
enum Table : int8_t { kAny, kOdd, kEven };

// One value and its text. `when`: the entry is written only while it holds;
// on import it always counts. `read` false: the entry is only written.
struct ValueText {
    int16_t value;
    Text text;
    Table table = kAny;
    bool (*when)() = nullptr;
    bool read = true;
};

// How a kind reads and writes: by its table of texts, as a number (with one
// text for 0), or as a five-tone standard's name.
enum class Form { Texts, Number, Standard };

struct ValueKind {
    int16_t listType;
    int16_t kind;
    std::span<const ValueText> entries;  // compared on import in this order
    Text other;                          // the text of any value not listed
    int16_t fallback = 0;                // the value of an unmatched text
    Form form = Form::Texts;
    Text otherOdd{};                     // 0/11: the other text of the odd table
    bool byParity = false;
};

bool VibrationOn() { return InitExtFlags[8] != 0; }

constexpr Text X(long id) { return {T(id)}; }

// 0/4 channel type. Writing 1 and any other value gives T20054; reading
// T20054 falls back to 1 after T20053, T20055 and T20056 were compared.
constexpr ValueText kChannelType[] = {
    {0, X(20053)}, {1, X(20054), kAny, nullptr, false}, {2, X(20055)}, {3, X(20056)}};
// 0/5 power.
constexpr ValueText kPower[] = {{1, X(20058)}, {2, X(20059)}, {3, X(20060)}};
// 0/6 bandwidth.
constexpr ValueText kBandwidth[] = {{1, X(20062)}};
// 0/11 busy lock: the odd table (digital channel types) and the even one.
// Read: both tables, in the order 1, 1, 2, 2, 3.
constexpr ValueText kBusyLock[] = {
    {1, X(20066), kEven}, {1, X(20083), kOdd}, {2, X(20067), kEven}, {2, X(20084), kOdd}, {3, X(20088), kOdd}};
// 0/12 squelch mode.
constexpr ValueText kSquelch[] = {{1, X(20069)}, {2, X(20070)}, {3, X(20071)}, {4, X(20072)}};
// 0/13 signalling.
constexpr ValueText kSignalling[] = {{1, X(20063)}, {2, X(20064)}, {3, X(20065)}};
// 0/17 PTT ID.
constexpr ValueText kPttId[] = {{1, X(20073)}, {2, X(20074)}, {3, X(20075)}};
// 0/19 time slot: 1 is "2", any other "1".
constexpr ValueText kTimeSlot[] = {{1, {L("2")}}};
// The on/off columns of a channel.
constexpr ValueText kOn[] = {{1, X(20085)}};
// 0/26 encryption type.
constexpr ValueText kEncryption[] = {{1, X(20087)}};
// 3/3 scan mode.
constexpr ValueText kScanMode[] = {{1, X(2431)}};
// 3/4 priority mode.
constexpr ValueText kPriorityMode[] = {
    {1, {T(2403), L("1")}}, {2, {T(2403), L("2")}}, {3, {T(2403), L("1 + "), T(2403), L("2")}}};
// 3/7 revert channel.
constexpr ValueText kRevert[] = {
    {1, {T(2432), L(" + "), T(2433)}}, {2, {T(2403), L("1")}}, {3, {T(2403), L("2")}},
    {4, X(2434)}, {5, X(2435)}, {6, {T(2403), L("1 + "), T(2433)}}, {7, {T(2403), L("2 + "), T(2433)}}};
// 5/8: call type of a contact.
constexpr ValueText kCallType[] = {{1, X(20551)}, {2, X(20552)}};
// 5/9: ring of a contact; ring 2 and 3 need the vibration feature.
constexpr ValueText kRing[] = {{1, X(20554)}, {2, X(20555), kAny, VibrationOn}, {3, X(20556), kAny, VibrationOn}};
// 12/1: the signalling of a quick call.
constexpr ValueText kQuickCallType[] = {{1, X(30351)}, {2, X(30352)}, {3, X(30353)}};
// 14/1: a key's mode. Written: 0 and any other value; read: 0, else 1.
constexpr ValueText kKeyMode[] = {{0, X(30354)}};
// 14/2: a key's function 1..13.
constexpr ValueText kKeyFunction[] = {
    {1, X(30370)},  {2, X(30371)},  {3, X(30372)},  {4, X(30373)}, {5, X(30374)},
    {6, X(30375)},  {7, X(30376)},  {8, X(30377)},  {9, X(30378)}, {10, X(30379)},
    {11, X(30380)}, {12, X(30381)}, {13, X(30382)},
};
// 14/3: what a key calls.
constexpr ValueText kKeyCallType[] = {{1, X(30356)}, {2, X(30357)}};
// 14/5: a key's action.
constexpr ValueText kKeyAction[] = {{1, X(30358)}, {2, X(30359)}, {3, X(30383)}, {4, X(30360)}, {5, X(30361)},
                                    {6, X(30362)}, {7, X(30384)}, {8, X(30385)}, {9, X(30386)}};

constexpr ValueKind kKinds[] = {
    {0, 4, kChannelType, X(20054), 1},
    {0, 5, kPower, X(20057)},
    {0, 6, kBandwidth, X(20061)},
    {0, 11, kBusyLock, X(20050), 0, Form::Texts, X(20082), true},
    {0, 12, kSquelch, X(20068)},
    {0, 13, kSignalling, X(20050)},
    {0, 17, kPttId, X(20050)},
    {0, 19, kTimeSlot, {L("1")}},
    {0, 22, kOn, X(20050)},
    {0, 23, kOn, X(20050)},
    {0, 24, kOn, X(20050)},
    {0, 25, kOn, X(20050)},
    {0, 26, kEncryption, X(20086)},
    {0, 27, {}, X(20050), 0, Form::Number},
    {0, 28, kOn, X(20050)},
    {0, 29, kOn, X(20050)},
    {0, 30, kOn, X(20050)},
    {0, 32, kOn, X(20050)},
    {3, 3, kScanMode, X(2430)},
    {3, 4, kPriorityMode, X(2430)},
    {3, 7, kRevert, {T(2432)}},
    {5, 8, kCallType, X(20550)},
    {5, 9, kRing, X(20553)},
    {9, 2, {}, {}, 0, Form::Standard},
    {12, 1, kQuickCallType, X(30350)},
    {12, 2, {}, X(30350), 0, Form::Number},
    {14, 1, kKeyMode, X(30355), 1},
    {14, 2, kKeyFunction, X(30350)},
    {14, 3, kKeyCallType, X(30350)},
    {14, 5, kKeyAction, X(30350)},
};

const ValueKind* FindKind(int listType, int kind) {
    // The kinds by list type and kind number, indexed once: every line of a
    // list file asks for some of them.
    constexpr int kTypes = 16, kNumbers = 64;
    static const auto index = [] {
        std::array<std::array<const ValueKind*, kNumbers>, kTypes> t{};
        for (const ValueKind& k : kKinds)
            if (k.listType >= 0 && k.listType < kTypes && k.kind >= 0 && k.kind < kNumbers)
                t[size_t(k.listType)][size_t(k.kind)] = &k;
        return t;
    }();
    if (listType >= 0 && listType < kTypes && kind >= 0 && kind < kNumbers) {
        if (const ValueKind* k = index[size_t(listType)][size_t(kind)]) return k;
    }
    for (const ValueKind& k : kKinds)
        if (k.listType == listType && k.kind == kind) return &k;
    return nullptr;
}

}  // namespace

QString GetListFieldText(int listType, int kind, int value, int extra) {
    const ValueKind* k = FindKind(listType, kind);
    if (!k) return {};
    switch (k->form) {
        case Form::Standard: return GetFiveToneStandardName(value);
        case Form::Number: return value == 0 ? Compose(k->other) : QString::number(value);
        case Form::Texts: break;
    }
    Table table = kAny;
    if (k->byParity) {
        // The remainder takes the extra value's sign: a negative odd value
        // selects neither table.
        const int r = extra % 2;
        if (r < 0) return {};
        table = r == 1 ? kOdd : kEven;
    }
    for (const ValueText& e : k->entries)
        if (e.value == value && (e.table == kAny || e.table == table) && (!e.when || e.when()))
            return Compose(e.text);
    return Compose(table == kOdd ? k->otherOdd : k->other);
}

int16_t GetListFieldValue(int listType, int kind, const QString& text, bool* outOfRange) {
    if (outOfRange) *outOfRange = false;
    const ValueKind* k = FindKind(listType, kind);
    if (!k) return 0;
    switch (k->form) {
        case Form::Standard: return static_cast<int16_t>(GetFiveToneStandardIndex(text));
        case Form::Number: return ReadInt<int16_t>(text, outOfRange).value_or(0);
        case Form::Texts: break;
    }
    for (const ValueText& e : k->entries)
        if (e.read && Compose(e.text) == text) return e.value;
    return k->fallback;
}
