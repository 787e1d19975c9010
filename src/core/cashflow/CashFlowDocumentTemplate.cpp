#include "core/cashflow/CashFlowDocumentTemplate.h"

#include "core/platform/QWCarbonReplacements.h"
#include "core/plist/PlistLineReader.h"
#include "core/plist/plist.h"

#include <sstream>
#include <string>

namespace CashFlowDocumentTemplate {
namespace {

// What a new document takes from the template: the entries of its root as
// XML lines, and the outcome of reading it.
struct Template
{
    std::string body;
    bool error = false;
    std::string errorMessage;
};

Template Read(const std::filesystem::path& file)
{
    plist loaded(file);
    std::ostringstream body;
    loaded.root().Write(body, 1);
    body << "</dict>\n";
    return {body.str(), loaded.error, loaded.errorMessage};
}

std::unique_ptr<plist> Instantiate(const Template& source)
{
    auto document = std::make_unique<plist>();
    PlistLineReader reader(source.body);
    document->root().Load(reader, "root", false, nullptr, document.get(), true);
    document->error = source.error;
    document->errorMessage = source.errorMessage;
    return document;
}

// A new tree holding a copy of a tree read before, and its outcome.
std::unique_ptr<plist> Copy(const plist& source)
{
    auto document = std::make_unique<plist>();
    document->root().CopyFrom(source.root());
    document->error = source.error;
    document->errorMessage = source.errorMessage;
    return document;
}

} // namespace

std::filesystem::path ResourcesFolder()
{
    return QWCarbonReplacements::QWBundleResourceFolder();
}

std::unique_ptr<plist> NewDocument()
{
    // Read once per process; every companion document copies the tree in memory.
    static const std::unique_ptr<plist> processTemplate =
        Instantiate(Read(ResourcesFolder() / kFileName));
    return Copy(*processTemplate);
}

std::unique_ptr<plist> NewDocumentFrom(const std::filesystem::path& templateFile)
{
    return Instantiate(Read(templateFile));
}

} // namespace CashFlowDocumentTemplate
