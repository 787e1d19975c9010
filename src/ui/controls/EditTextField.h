#pragma once
// A plain single-line text field that carries one flag for its owner: whether
// it has the keyboard focus, as the owner's focus handlers record it.
#include <QLineEdit>

class EditTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditTextField(QWidget* parent = nullptr);

    bool HasFocus = false; // set and cleared by the owner only
};
