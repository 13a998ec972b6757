// The batch without a window as a program of its own, which links no Qt: `arcolux --batch`
// hands a script over to it when the engine computes every run (app/main.cpp), with the same
// arguments.
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "batch/run_batch.h"
#include "parallel/job_control.h"
#include "platform/core/interrupt_cleanup.h"

int main(int argc, char** argv)
{
    removeFilesOnInterrupt();
    try {
        const CommandLine c =
            parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), parallel::kMaxThreads);
        if (c.action != CommandLine::Action::Batch) {
            std::cerr << "arcolux-batch: runs arcolux --batch's scripts; try 'arcolux --help'\n";
            return 2;
        }
        if (c.threads > 0)
            setenv("ARCOLUX_THREADS", std::to_string(c.threads).c_str(), 1);
        // A script with a run the engine does not compute is the window's: refused here, before
        // anything is written (a file that cannot be read is refused as the batch refuses it).
        if (const auto why = batch::windowReasonOfFile(c.batchFile)) {
            std::cerr << "arcolux-batch: " << c.batchFile << ": " << *why << "; run it with arcolux --batch\n";
            return 1;
        }
        return batch::runBatchWithoutWindow(
            {c.batchFile, c.outputFolder, c.part, c.parts, c.force, c.quiet, c.dryRun, wayWithoutWindow()}, std::cout,
            std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "arcolux: stopped by an unexpected failure: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "arcolux: stopped by an unexpected failure\n";
    }
    return 1;
}
