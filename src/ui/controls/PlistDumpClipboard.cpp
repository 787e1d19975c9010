/*
 * Passes dump text to the system clipboard, either replacing or extending what it holds.
 */
#include "ui/controls/PlistDumpClipboard.h"

#include "core/plist/PlistDump.h"

#include <QClipboard>
#include <QGuiApplication>

namespace PlistDumpClipboard {

void Dump(const plist& file)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(PlistDump::Dump(file)));
}

void Dump(const plistDict& node, std::int32_t level)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // setText replaces everything, so the old text is read back first.
    clipboard->setText(clipboard->text() + QString::fromStdString(PlistDump::Dump(node, level)));
}

} // namespace PlistDumpClipboard
