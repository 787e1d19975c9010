#pragma once
// The lease report of a lease model as a lease window shows that model: the
// input fields as a document read into the window fills them, the pop-ups'
// selected rows, the result buttons, the information list and the
// amortization list of the model's last calculation, and the print items of
// the lease record. Results the model does not report as valid are "?";
// results not calculated are empty.
#include "lease/model/LeaseModel.h"
#include "lease/results/DisplaySettings.h"
#include "output/LeaseReport.h"

#include <string>
#include <vector>

class InfoList;

LeaseReport LeaseReportFromModel(const LeaseModel& model, const DisplaySettings& settings,
                                 const std::string& title);

// The information list's cells, row by row, with their bold flags.
std::vector<LeaseReport::DetailRow> ReportDetails(const InfoList& info);
