#include "ui/controls/EditTextField.h"

EditTextField::EditTextField(QWidget* parent) : QLineEdit(parent) {}
