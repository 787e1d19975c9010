/*
 * Gives the resource folder as Qt text, folding "bin/.." away without consulting the disk.
 */
#include "ui/controls/ResourceFolder.h"

#include "core/platform/QWCarbonReplacements.h"

namespace ResourceFolder {

QString Path()
{
    return QString::fromStdString(
        QWCarbonReplacements::QWBundleResourceFolder().lexically_normal().string());
}

} // namespace ResourceFolder
