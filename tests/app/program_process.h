#pragma once
// The program run as a process, as a user or a scheduler runs it: without a display, with the
// records' date fixed (SOURCE_DATE_EPOCH), its status and what it printed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>
#include <string>

namespace program {

// The date SOURCE_DATE_EPOCH gives the program's records.
inline const char* kEpoch = "946684800";

struct Finished {
    int status = -1;  // -1: the process did not end by itself
    std::string out, err;
};

// The environment of a process on a machine without a display, where no one chose a platform.
inline QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("SOURCE_DATE_EPOCH", kEpoch);
    return env;
}

inline std::unique_ptr<QProcess> start(const QStringList& args, const QProcessEnvironment& env = withoutDisplay())
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->start(ARCOLUX_PROGRAM, args);
    return p;
}

inline Finished finish(QProcess& p)
{
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

inline Finished run(const QStringList& args, const QProcessEnvironment& env = withoutDisplay())
{
    return finish(*start(args, env));
}

inline const std::string kBatchHeader = "Arcolux 4200 batch file\r\n";

// A batch of the radii 1, 2, ... `last` um at a wavelength, each radius a run of its own (its
// "run" on line 6).
inline std::string radiiBatch(const std::string& wavelength, int last)
{
    return kBatchHeader + "Mie\r\nIntensity v. scattering angle\r\nWavelength, " + wavelength + "\r\nStep, Radius, 1, " +
           std::to_string(last) + ", 1\r\nrun\r\nStop\r\n";
}

} // namespace program
