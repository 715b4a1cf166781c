#include "app/kvdtool_report.h"

#include <cstdio>

int ReportOutcome(const OperationOutcome& outcome, const char* readKind) {
    if (outcome.Succeeded()) {
        return EXIT_OK;
    }
    std::fprintf(stderr, "kvdtool: %s\n", DescribeOutcome(outcome, readKind).c_str());
    return EXIT_FAILED;
}
