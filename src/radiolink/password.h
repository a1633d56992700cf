#pragma once
// The radio's programming password and the small dialogs around a job: the
// password prompt, the "Check By PC Time" choice and the transfer scope. The
// password block itself is kept with the image (radioimage/passwordblock.h).
#include <QByteArray>
#include <QString>

#include "radioimage/pack_records.h"  // CheckByPCTime

extern int PasswordOK;  // set once the prompt has loaded

// Takes the password block out of an accepted 24-byte block reply; false for
// any other block.
bool ParsePasswordBlock(const QByteArray& reply);
// True when the reply's password is empty, equals TypedPassword or equals the
// data's password.
bool IsRadioPasswordOK(const QByteArray& reply);

// The password prompt "FrmPassWord" without its window.
class PasswordPrompt {
public:
    // On load: PasswordOK := 0, then the text offered is the last typed
    // password and PasswordOK := -1.
    static QString Load();
    // OK with the text typed (at most 4 characters are kept).
    static void Accept(const QString& text);
};

// "Frm_TimeCheck": the box shows CheckByPCTime; OK stores it.
struct TimeCheckLogic {
    static bool Load() { return CheckByPCTime != 0; }
    static void Accept(bool checked) { CheckByPCTime = checked ? 1 : 0; }
};

// "Frm_Comm_Obj": the two scope boxes.
struct CommObjLogic {
    static void Load(bool& contacts, bool& other);
    static void Accept(bool contacts, bool other);
};
