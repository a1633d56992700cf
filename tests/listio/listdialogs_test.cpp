/*
 * Tests of the list dialogs' logic: a throttled progress view that passes on every bar update but
 * limits event pumps and puts the previous view back when destroyed, the file filters and which
 * lists are offered, and the export and import summaries when a list fails. The export dialog
 * writes the offered lists with a path, and a list that was not written is later reported as not
 * applied on import.
 */
#include <thread>

#include "listio/listdialogs.h"
#include "listio/listexport.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using ListDialogLogic = ListTest;

// Counts each call so the tests can check what the throttled view passes through.
struct CountingView : ProgressView {
    void Open(const QString&) override { ++opened; }
    void SetBar(int, int) override { ++bars; }
    void ProcessEvents() override { ++pumps; }
    void Close() override { ++closed; }
    int opened = 0, bars = 0, pumps = 0, closed = 0;
};

TEST_F(ListDialogLogic, AnImportRepaintsAtMostThirtyTimesASecond) {
    CountingView window;
    SetProgressView(&window);
    {
        ThrottledProgressView view(&window);
        EXPECT_EQ(CurrentProgressView(), &view);
        view.Open("x");
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            view.SetBar(1, i % 100);
            view.ProcessEvents();
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
        EXPECT_GE(window.pumps, 1);
        // Allows one pump at the start, one per 1/30 s, and one of slack; for example, a 100 ms
        // loop allows at most 1 + 3 + 1 = 5 pumps.
        EXPECT_LE(window.pumps, 1 + ms.count() * 30 / 1000 + 1);
        EXPECT_EQ(window.bars, 1000);
        const int before = window.pumps;
        // 40 ms is longer than 1/30 s, so the next pump must pass through.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        view.ProcessEvents();
        EXPECT_EQ(window.pumps, before + 1);
        view.Close();
    }
    EXPECT_EQ(CurrentProgressView(), &window);
    EXPECT_EQ(window.closed, 1);
    // Clears the global view so this local window is not left installed for later tests.
    SetProgressView(nullptr);
}

TEST_F(ListDialogLogic, FiltersAndBoxes) {
    EXPECT_EQ(ListFileBoxes::Filter(0, false), "Chan  nel (*.CSV *.csv)");
    EXPECT_EQ(ListFileBoxes::Filter(5, true), "Contacts (*.CSV *.csv);;Down Contact List (*.cgi)");
    EXPECT_EQ(ListFileBoxes::IndexFilter(), "Index (*.LST *.lst)");
    // Every list shown has a case; the boxes of the hidden lists are never
    // exported, even when filled.
    for (int t = 0; t < kListBoxCount; ++t) EXPECT_EQ(IsListOffered(t), t != 4 && t != 6 && t != 7) << t;
    ListExportDialog dlg;
    dlg.Text_File[0] = home.file("ch.CSV");
    dlg.Text_File[4] = home.file("book.CSV");
    EXPECT_TRUE(dlg.Command_Export_Click());
    EXPECT_EQ(Read("ch.CSV").left(9), "\"T10000\",");
    EXPECT_FALSE(QFile::exists(home.file("book.CSV")));
    EXPECT_EQ(ui.texts(), QStringList{"Export Complete!"});
}

// A contact the code page cannot hold: the export reports the list as failed
// and leaves no file, and importing that path afterwards does not report an
// import that applied nothing as complete.
TEST_F(ListDialogLogic, AListNotWrittenOrNotAppliedIsNeverReportedComplete) {
    // Adds text 29133 so the failure message reads "Not in code page".
    home.writeLanguage("english.ini", listfix::Language().replace("29132=Go\n", "29132=Go\n29133=Not in code page\n"));
    Contact(0, 7, QString::fromUtf8("调度中心"));
    Contact(1, 8, "Ann");
    const DataSet before = Data;
    const QString contacts = home.file("contacts.CSV");
    const QString ids = home.file("ids.CSV");
    ListExportDialog out;
    out.Text_File[listtype::Contacts] = contacts;
    out.Text_File[listtype::RadioIds] = ids;
    EXPECT_TRUE(out.Command_Export_Click());
    EXPECT_EQ(ui.texts(), (QStringList{"Contacts: " + contacts + "\r\n\"" + QString::fromUtf8("调度中心") +
                                           "\"\r\nNot in code page (1252)",
                                       "Export incomplete: 1 of 2 lists failed"}));
    EXPECT_FALSE(QFile::exists(contacts));
    ui.shown.clear();
    ListImportDialog in;
    in.Text_File = out.Text_File;
    EXPECT_TRUE(in.Command_Import_Click());
    // The contacts file was never written, so its import fails, and only the radio IDs are
    // applied.
    EXPECT_EQ(ui.texts(), (QStringList{"ImportFromFileErrorr---5--" + contacts, "Import incomplete: 1 of 2 lists not applied"}));
    EXPECT_EQ(Data.ContactTable, before.ContactTable);
}

}  // namespace
