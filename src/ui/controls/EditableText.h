#pragma once
// Whether a widget is a field the user writes text into: a line, a text
// area or an editable list, none of them read-only.
class QObject;

bool IsEditableText(const QObject* widget);
