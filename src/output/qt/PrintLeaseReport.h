#pragma once
// The File > Print command of a lease window: prints the window's lease
// report through the platform's dialogs.
#include "output/LeaseReport.h"

class QWidget;

// window: the lease window (the alerts are sheets on it); the print job
// carries the report's title.
void PrintLeaseReport(const LeaseReport& report, QWidget* window);
