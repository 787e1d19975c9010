// The compute options of the lease window's document: written into and read
// from the document's tree on their own, through the document mapping.
#include "ui/leasewindow/WLease.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

void WLease::SetLeaseComputeOptions()
{
    if (plist* tree = document_->leaseplist())
        LeaseDocument(lease(), tree->root()).SetLeaseComputeOptions();
}

void WLease::GetLeaseComputeOptions()
{
    if (plist* tree = document_->leaseplist())
        LeaseDocument(lease(), tree->root())
            .GetLeaseComputeOptions(MGlobalsAndConstants::CurrentSettings());
}
