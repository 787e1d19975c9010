#pragma once
// Which rows of a pop-up would show cut off when chosen: the rows whose text
// is wider than the field the pop-up draws its chosen row in.
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <string>
#include <vector>

namespace PopupRows {

inline std::vector<std::string> CutOff(const QComboBox& popup)
{
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    const int field = popup.style()
                          ->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, &popup)
                          .width();
    std::vector<std::string> cut;
    for (int row = 0; row < popup.count(); ++row) {
        const QString text = popup.itemText(row);
        if (popup.fontMetrics().horizontalAdvance(text) > field)
            cut.push_back(popup.objectName().toStdString() + ": " + text.toStdString());
    }
    return cut;
}

} // namespace PopupRows
