#include "windowtable.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "data/dataset.h"
#include "data/forms/frm_showprogress.h"
#include "data/gridstate.h"
#include "editors/forms/frm_x_autorepfreq.h"
#include "editors/forms/frm_x_cb.h"
#include "editors/forms/frm_x_sms.h"
#include "listio/forms/frm_listfiles.h"
#include "mainwindow/forms/frmabout.h"
#include "mainwindow/gridregistry.h"
#include "platform/forms/qtui.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/frm_progress.h"
#include "radiolink/recordings.h"
#include "settings/forms/frm_opt.h"
#include "signalling/fivetonedialog.h"
#include "signalling/forms/frm2tone.h"
#include "signalling/forms/frm5tonedefts.h"
#include "signalling/forms/frmspecial.h"
#include "signalling/specialcall.h"

namespace windowtable {

void AllFeaturesOn() {
    for (int i = 0; i <= 10; ++i) InitExtFlags[size_t(i)] = 1;
}

void EditFirstRecord(int grid) {
    EditListIndex = static_cast<int16_t>(grid);
    EditRecordNo[size_t(grid)] = 1;
}

const std::map<QString, std::vector<Variant>>& FormSetups() {
    static const std::map<QString, std::vector<Variant>> setups = [] {
        std::map<QString, std::vector<Variant>> s;
        auto editor = [](int grid) { return [grid] { EditFirstRecord(grid); }; };
        auto featuresOn = [](std::function<void()> open) {
            return [open] {
                AllFeaturesOn();
                open();
            };
        };
        // A list editor shows record 1 of the grid that opens it.
        for (int g = 0; g < kGridCount; ++g)
            if (const GridDescriptor* d = FindGrid(g); d && d->editorForm)
                s[QLatin1String(d->editorForm)].push_back({"", editor(g), {}});
        // The feature flags add controls to these two.
        s["Frm_X_CH"].push_back({"features on", featuresOn(editor(0)), {}});
        s["Frm_X_Contact"].push_back({"features on", featuresOn(editor(5)), {}});
        // The settings dialogs' other tabs; APRS shows its position tabs
        // enabled with the GPS feature and a fixed beacon.
        auto onTab = [](int i) {
            return [i](QWidget* f) {
                if (auto* tabs = f->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) tabs->setCurrentIndex(i);
            };
        };
        s["Frm_OneKey"] = {{"", {}, {}}, {"status tab", {}, onTab(1)}, {"keys tab", {}, onTab(2)}};
        s["Frm_APRS"] = {{"", {}, {}},
                         {"decimal tab",
                          [] {
                              InitExtFlags[5] = 1;
                              Data.APRSData.FixedBeacon = 1;
                          },
                          onTab(1)}};
        s["Frm_X_Record"] = {{"", [] { RecordIndex = 1; }, {}}};
        // The progress window of each job; its job is not started.
        std::vector<Variant> progress;
        for (long job : {1, 2, 4, 5}) {
            progress.push_back({QStringLiteral("job %1").arg(job), [job] { TransferType = job; },
                                [](QWidget* f) { static_cast<FrmProgress*>(f)->Timer_Comm.stop(); }});
        }
        s["FrmProgress"] = progress;
        // The optional settings as opened, then each of its eleven pages with
        // every page and row the feature flags add.
        std::vector<Variant> pages{{"", {}, {}}};
        for (int j = 0; j < kOptPageCount; ++j) {
            pages.push_back({QStringLiteral("page %1").arg(j), AllFeaturesOn,
                             [j](QWidget* f) { static_cast<Frm_Opt*>(f)->Tabs[size_t(j)]->click(); }});
        }
        s["Frm_Opt"] = pages;
        // The 2-tone dialog opens on its decode page; its first page holds the
        // timing lists and the code grid.
        s["Frm2Tone"] = {{"", {}, {}},
                         {"codes", {}, [](QWidget* f) { static_cast<Frm2Tone*>(f)->SSTab1->setCurrentIndex(0); }}};
        return s;
    }();
    return setups;
}

FiveToneDialog& SubDialogFiveTone() {
    static FiveToneDialog fiveTone(FiveToneEdit);
    return fiveTone;
}

std::vector<WindowCase> EveryWindow(const platform::QtUi& ui) {
    std::vector<WindowCase> w;
    for (const QString& name : ui.FormNames()) {
        const auto it = FormSetups().find(name);
        const std::vector<Variant> variants = it != FormSetups().end() ? it->second : std::vector<Variant>{{}};
        for (const Variant& v : variants) {
            const QString where = v.label.isEmpty() ? name : name + " (" + v.label + ")";
            w.push_back({where, name, true, v.before, [&ui, name, after = v.after](QWidget* owner) -> QWidget* {
                             QDialog* form = ui.CreateForm(name, owner);
                             if (form && after) after(form);
                             return form;
                         }});
        }
    }

    // The windows that are not registered forms.
    auto other = [&w](const QString& where, std::function<QWidget*(QWidget*)> create) {
        QString name = where;
        name.truncate(name.indexOf(QLatin1Char(' ')) < 0 ? name.size() : name.indexOf(QLatin1Char(' ')));
        w.push_back({where, name, false, {}, std::move(create)});
    };
    other("frmAbout", [](QWidget* owner) { return new frmAbout(owner); });
    // The import window stays open beside the main window.
    other("Frm_Import", [](QWidget* owner) { return new Frm_Import(owner); });
    other("Frm_ShowProgress", [](QWidget* owner) {
        auto* f = new Frm_ShowProgress(owner);
        f->Label1->setText(GetLangText(99104));
        return f;
    });
    // The 5-tone dialog's sub-dialogs over its logic: the special-call
    // builder for a code row and for the PTT-ID begin code, with the message
    // and the ANI frame, and the user-defined standard's editor.
    for (int mode : {0, 1})
        for (int kind : {0, 1})
            other(QStringLiteral("FrmSpecial mode %1 kind %2").arg(mode).arg(kind), [mode, kind](QWidget* owner) {
                SubDialogFiveTone().Load();
                SpecialCallMode = static_cast<int16_t>(mode);
                auto* f = new FrmSpecial(SubDialogFiveTone(), owner);
                f->logic().UserPickKind(kind);
                f->Refresh();
                return f;
            });
    other("Frm5ToneDefTS", [](QWidget* owner) {
        SubDialogFiveTone().Load();
        return new Frm5ToneDefTS(FiveToneEdit, owner);
    });
    // The editors that no grid opens: the analog address book, a preset
    // message (an inbox message shows the read-only face) and a repeater
    // offset, each on its first record.
    const auto onFirstRecord = [](int grid, auto make) {
        return [grid, make](QWidget* owner) -> QWidget* {
            EditFirstRecord(grid);
            auto* f = make(owner);
            f->FormLoad();
            return f;
        };
    };
    other("Frm_X_CB", onFirstRecord(4, [](QWidget* owner) { return new Frm_X_CB(owner); }));
    for (int grid : {10, 12})
        other(QStringLiteral("Frm_X_SMS grid %1").arg(grid),
              onFirstRecord(grid, [grid](QWidget* owner) { return new Frm_X_SMS(grid, owner); }));
    other("Frm_X_AutoRepFreq", onFirstRecord(18, [](QWidget* owner) { return new Frm_X_AutoRepFreq(owner); }));
    return w;
}

}  // namespace windowtable
