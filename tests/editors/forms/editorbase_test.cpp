// The list editors' labels: each beside its own box, on the box's line, and
// the optional contact texts above the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "../editors_fixture.h"
#include "common/featureflags.h"
#include "editors/forms/frm_x_contact.h"
#include "editors/forms/frm_x_scan.h"

namespace {

using edfix::EditorTest;

struct Pair {
    QLabel* label;
    QWidget* box;
};

// Each shown label ends 100 twips (7 pixels) left of its box, with its middle
// on the box's line.
void ExpectBeside(const std::vector<Pair>& pairs) {
    for (const Pair& p : pairs) {
        if (!p.box->isVisibleTo(p.box->window())) continue;
        SCOPED_TRACE(p.label->text().toStdString());
        EXPECT_TRUE(p.label->isVisibleTo(p.label->window()));
        EXPECT_EQ(p.label->x() + p.label->width(), p.box->x() - 7);
        const int middle = p.label->y() + p.label->height() / 2;
        EXPECT_GE(middle, p.box->y());
        EXPECT_LE(middle, p.box->y() + p.box->height());
        EXPECT_GE(p.label->width(), p.label->sizeHint().width());
    }
}

TEST_F(EditorTest, EveryEditorLabelStandsBesideItsBox) {
    for (const bool extras : {false, true}) {
        SCOPED_TRACE(extras ? "contact texts shown" : "contact texts hidden");
        InitExtFlags.fill(0);
        if (extras)
            for (int i = 0; i < 5; ++i) InitExtFlags[size_t(i)] = 1;
        Open(5, 1);
        Frm_X_Contact f;
        f.FormLoad();
        f.show();
        std::vector<Pair> pairs;
        for (int i = 0; i < 7; ++i) pairs.push_back({f.Label1[size_t(i)], f.Text1[size_t(i)]});
        for (int j = 0; j < 2; ++j) pairs.push_back({f.Label2[size_t(j)], f.Combo1[size_t(j)]});
        ExpectBeside(pairs);
        // The texts shown come before the buttons, and the window holds them.
        for (int i = 2; i < 7; ++i) {
            if (!f.Text1[size_t(i)]->isVisibleTo(&f)) continue;
            EXPECT_LT(f.Text1[size_t(i)]->geometry().bottom(), f.CommandOK->y());
        }
        EXPECT_LE(f.CommandOK->geometry().bottom(), f.height());
        InitExtFlags.fill(0);
    }

    Open(3, 1);
    Frm_X_Scan s;
    s.FormLoad();
    s.show();
    std::vector<Pair> pairs{{s.Label2, s.Text1}};
    for (int i = 1; i < 9; ++i) pairs.push_back({s.Label1[size_t(i)], s.Combo1[size_t(i)]});
    ExpectBeside(pairs);
}

}  // namespace
