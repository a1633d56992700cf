#pragma once
// Makes the list-file dialogs known to the window services.
namespace platform {
class QtUi;
}

// "Frm_Export" and "Frm_Conflict" (modal); the import window is shown without
// waiting through Frm_Import::ShowModeless.
void RegisterListFileForms(platform::QtUi& ui);
