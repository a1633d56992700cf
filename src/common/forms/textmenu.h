#pragma once
// Code entry boxes without a context menu: the right button brings up nothing.
class QLineEdit;

void DisableTextMenu(QLineEdit* box);
void RestoreTextMenu(QLineEdit* box);
