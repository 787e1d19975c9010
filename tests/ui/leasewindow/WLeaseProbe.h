#pragma once
// The tests' access to the lease window's own operations that only its
// calculation and its document reading and writing call.
#include "ui/leasewindow/WLease.h"

struct WLeaseProbe
{
    static void EventsChanged(WLease& w) { w.EventsChanged(); }
    static void ClearResults(WLease& w) { w.ClearResults(); }
    static void SetLeaseData(WLease& w, const QString& key, std::int32_t slot)
    {
        w.SetLeaseData(key, slot);
    }
    static void GetLeaseData(WLease& w, const QString& key, std::int32_t slot)
    {
        w.GetLeaseData(key, slot);
    }
    static void SetLeasePayments(WLease& w, const QString& key) { w.SetLeasePayments(key); }
    static void GetLeasePayments(WLease& w, const QString& key) { w.GetLeasePayments(key); }
    static void SetLeasePrinting(WLease& w) { w.SetLeasePrinting(); }
    static void GetLeasePrinting(WLease& w) { w.GetLeasePrinting(); }
};
