/*
 * Holds the installed UiServices and ViewEvents behind pointers with do-nothing defaults; a null
 * pointer passed to a setter restores the default.
 */
#include "platform/ui.h"

namespace platform {
namespace {

class SilentUi : public UiServices {
public:
    // Answers without a dialog: Yes for YesNo and YesNoCancel, Cancel for RetryCancel, Abort for
    // AbortRetryIgnore, and Ok for Ok and OkCancel.
    MsgAnswer Message(const QString&, MsgButtons buttons, MsgIcon, const QString&) override {
        switch (buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
            case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
            case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
            default: return MsgAnswer::Ok;
        }
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    int ShowForm(const QString&) override { return -1; }
};

SilentUi g_silent;
UiServices* g_ui = &g_silent;
ViewEvents g_noViews;
ViewEvents* g_views = &g_noViews;

}  // namespace

UiServices& Ui() { return *g_ui; }
void SetUi(UiServices* ui) { g_ui = ui ? ui : &g_silent; }

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // Goes through the same pointer as Ui().
    return g_ui->Message(text, buttons, icon, title);
}

ViewEvents& Views() { return *g_views; }
void SetViews(ViewEvents* v) { g_views = v ? v : &g_noViews; }

}  // namespace platform
