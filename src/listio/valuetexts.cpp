#include "listio/valuetexts.h"

#include <QHash>
#include <span>

#include "common/featureflags.h"
#include "common/langtext.h"

namespace {

int g_scopes = 0;
QHash<long, QString> g_texts;

}  // namespace

QString ListText(long id) {
    if (g_scopes == 0) return GetLangText(id);
    auto it = g_texts.constFind(id);
    if (it == g_texts.constEnd()) it = g_texts.insert(id, GetLangText(id));
    return *it;
}

ListTextScope::ListTextScope() { ++g_scopes; }

ListTextScope::~ListTextScope() {
    if (--g_scopes == 0) g_texts.clear();
}

namespace {

// One value and its text, a language text of section "OTHER". An entry with
// `when` set is written only while it holds; on import it always counts.
struct ValueText {
    int16_t value;
    long textId;
    bool (*when)() = nullptr;
};

struct ValueKind {
    int16_t listType;
    int16_t kind;
    std::span<const ValueText> entries;  // compared on import in this order
    long otherTextId;                    // the text of any value not listed
    int16_t fallback;                    // the value of an unmatched text
};

bool VibrationOn() { return InitExtFlags[8] != 0; }

// 5/8: call type of a contact.
constexpr ValueText kCallType[] = {{1, 20551}, {2, 20552}};
// 5/9: ring of a contact; ring 2 and 3 need the vibration feature.
constexpr ValueText kRing[] = {{1, 20554}, {2, 20555, VibrationOn}, {3, 20556, VibrationOn}};

constexpr ValueKind kKinds[] = {
    {5, 8, kCallType, 20550, 0},
    {5, 9, kRing, 20553, 0},
};

const ValueKind* FindKind(int listType, int kind) {
    for (const ValueKind& k : kKinds)
        if (k.listType == listType && k.kind == kind) return &k;
    return nullptr;
}

}  // namespace

QString GetListFieldText(int listType, int kind, int value, int extra) {
    (void)extra;
    const ValueKind* k = FindKind(listType, kind);
    if (!k) return {};
    for (const ValueText& e : k->entries)
        if (e.value == value && (!e.when || e.when())) return ListText(e.textId);
    return ListText(k->otherTextId);
}

int16_t GetListFieldValue(int listType, int kind, const QString& text) {
    const ValueKind* k = FindKind(listType, kind);
    if (!k) return 0;
    for (const ValueText& e : k->entries)
        if (ListText(e.textId) == text) return e.value;
    return k->fallback;
}
