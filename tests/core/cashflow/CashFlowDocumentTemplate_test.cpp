/*
 * Checks the template that new companion documents are made from: NewDocumentFrom reads a named
 * file, and NewDocument gives each caller a separate copy. The tests cover key types, independence
 * of the copies, a missing file and the choice of resources folder. The resources variable is
 * shared by the whole process, so tests that need another value set it through a ScopedEnvironment
 * object held for as long as they need it.
 */
#include "core/cashflow/CashFlowDocumentTemplate.h"

#include "core/cashflow/CashFlow.h"
#include "core/plist/plist.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The template the build copies beside the test programs, whether or not
// the test runner set the resources folder.
const int kResourcesFromTheBuild = setenv("KESTRANE_RESOURCES", KESTRANE_RESOURCES_DIR, 0);

const fs::path kTemplate = fs::path(KESTRANE_RESOURCES_DIR) / CashFlowDocumentTemplate::kFileName;

} // namespace

TEST(CashFlowDocumentTemplate, HoldsEveryKeyOfTheCompanionDocument)
{
    // setenv gives 0 on success, also when the variable was already set and is left alone.
    ASSERT_EQ(kResourcesFromTheBuild, 0);
    const auto document = CashFlowDocumentTemplate::NewDocumentFrom(kTemplate);
    EXPECT_FALSE(document->error) << document->errorMessage;
    plistDict& root = document->root();
    EXPECT_EQ(root.GetString("PallardDocVersion"), "2.1.0");
    EXPECT_EQ(root.GetString("Platform"), "MacOS X");
    // GetType gives the plist type name, so a value stored under the right key but in another
    // type, such as a string for an integer, fails here.
    for (const char* key : {"Theme", "ComputeMethod", "YearLength", "CompoundingPerYear"})
        EXPECT_EQ(root.GetType(key), "integer") << key;
    EXPECT_EQ(root.child("Panes").GetType("Pane"), "integer");
    EXPECT_EQ(root.child("CompoundInterest").GetType("DayCountConvention"), "integer");
    EXPECT_EQ(root.child("CompoundInterest").GetType("USRule"), "boolean");
    for (const char* key : {"Type", "Percentages", "Amounts"})
        EXPECT_EQ(root.child("Rounding").GetType(key), "integer") << key;
    EXPECT_EQ(root.child("Rate").GetType("Valid"), "boolean");
    EXPECT_EQ(root.child("Rate").GetType("Value"), "real");
    EXPECT_EQ(root.child("Rate").GetType("Precision"), "integer");
    plistDict& variable = root.child("Variable");
    EXPECT_EQ(variable.GetType("Valid"), "boolean");
    EXPECT_EQ(variable.GetType("AutoUpdate"), "boolean");
    EXPECT_EQ(variable.GetType("Value"), "string");
    EXPECT_EQ(variable.GetType("ValueReal"), "real");
    EXPECT_EQ(variable.GetType("Precision"), "integer");
    EXPECT_EQ(root.GetType("Events"), "array");
    EXPECT_EQ(root.child("Events").count(), 0);
}

TEST(CashFlowDocumentTemplate, EveryCashFlowHasItsOwnCopy)
{
    CashFlow first({}, CashFlowDocumentTemplate::NewDocument());
    CashFlow second({}, CashFlowDocumentTemplate::NewDocument());
    ASSERT_NE(first.docplist, nullptr);
    EXPECT_FALSE(first.docplist->error) << first.docplist->errorMessage;
    EXPECT_EQ(first.docplist->root().GetString("PallardDocVersion"), "2.1.0");

    // Changes one copy at a top-level key and in a nested array; the other copy, and one made
    // afterwards, must still hold the template's 0.
    first.docplist->root().SetInteger("Theme", 1);
    first.docplist->root().child("Events").AppendDict();
    EXPECT_EQ(second.docplist->root().GetInteger("Theme"), 0);
    EXPECT_EQ(second.docplist->root().child("Events").count(), 0);
    EXPECT_EQ(CashFlowDocumentTemplate::NewDocument()->root().GetInteger("Theme"), 0);
}

TEST(CashFlowDocumentTemplate, ACashFlowMadeWithoutTheTemplateReadsNoFile)
{
    // The folder does not exist, so a default CashFlow that tried to read the template from it
    // could not end up without an error.
    const ScopedEnvironment nowhere("KESTRANE_RESOURCES", "/nonexistent/Resources");
    const CashFlow cf;
    ASSERT_NE(cf.docplist, nullptr);
    EXPECT_FALSE(cf.docplist->error);
    EXPECT_EQ(cf.docplist->root().count(), 0);
}

TEST(CashFlowDocumentTemplate, CopiesHoldTheTreeReadFromTheTemplate)
{
    ASSERT_EQ(kResourcesFromTheBuild, 0);
    const auto read = CashFlowDocumentTemplate::NewDocumentFrom(kTemplate);
    ASSERT_FALSE(read->error) << read->errorMessage;
    const auto copy = CashFlowDocumentTemplate::NewDocument();
    EXPECT_FALSE(copy->error) << copy->errorMessage;
    EXPECT_EQ(copy->XmlText(), read->XmlText());
    // Equal text does not show which document the nodes belong to: a nested dictionary must name
    // the copy as its root, not the document it was copied from.
    EXPECT_EQ(copy->root().child("Rounding").rootClass(), copy.get());
}

TEST(CashFlowDocumentTemplate, MissingTemplateGivesAnEmptyTreeThatSaysSo)
{
    const fs::path missing = fs::path(KESTRANE_FIXTURES_DIR) / "cashflow" / "no-such-template.qwpd";
    // A missing file still gives a document, not null, so callers have to test error to notice the
    // failure.
    const auto document = CashFlowDocumentTemplate::NewDocumentFrom(missing);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->error);
    EXPECT_EQ(document->errorMessage, missing.string() + " does not exist");
    EXPECT_EQ(document->root().count(), 0);
}

TEST(CashFlowDocumentTemplate, ResourcesFolderFollowsTheEnvironmentOrTheExecutable)
{
    {
        ScopedEnvironment environment("KESTRANE_RESOURCES", "/opt/somewhere/Resources");
        EXPECT_EQ(CashFlowDocumentTemplate::ResourcesFolder(),
                  fs::path("/opt/somewhere/Resources"));
    }
    // The null value clears the variable, and the folder then depends on the executable:
    // /a/bin/test gives /a/Resources. The block above ends first so that its setting is no longer
    // in force.
    ScopedEnvironment environment("KESTRANE_RESOURCES", nullptr);
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(CashFlowDocumentTemplate::ResourcesFolder(),
              executable.parent_path().parent_path() / "Resources");
}
