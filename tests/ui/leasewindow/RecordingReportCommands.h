#pragma once
// Report commands that open no dialog: each call is recorded with the report
// it was given, and Save As Pallard answers as told.
#include "ui/leasewindow/LeaseReportCommands.h"

#include <functional>
#include <string>
#include <vector>

class RecordingReportCommands : public LeaseReportCommands
{
public:
    struct Call
    {
        std::string command; // "Print", "Export" or "SavePallard"
        LeaseReport report;  // empty for SavePallard
        QString title;       // SavePallard's document title
    };

    void Print(const LeaseReport& report, QWidget*, const std::optional<std::filesystem::path>&,
               const WriteGuard&) override
    {
        calls.push_back({"Print", report, {}});
    }
    void Export(const LeaseReport& report, QWidget*, const std::optional<std::filesystem::path>&,
                const WriteGuard&) override
    {
        calls.push_back({"Export", report, {}});
    }
    void SavePallard(LeaseModel&, const QString& title, QWidget*,
                     const std::optional<std::filesystem::path>&, const WriteGuard&,
                     std::function<void(CompanionSaveResult)> done) override
    {
        calls.push_back({"SavePallard", {}, title});
        done(pallardAnswer);
    }

    std::vector<std::string> Commands() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.command);
        return names;
    }

    std::vector<Call> calls;
    CompanionSaveResult pallardAnswer = CompanionSaveResult::Cancelled;
};
