#pragma once
// The thread count of the workers (ARCOLUX_THREADS) for one test, put back afterwards.
#include <QByteArray>
#include <QtGlobal>

class ScopedThreads {
public:
    explicit ScopedThreads(const char* n) : had_(qEnvironmentVariableIsSet("ARCOLUX_THREADS")), old_(qgetenv("ARCOLUX_THREADS"))
    {
        qputenv("ARCOLUX_THREADS", n);
    }
    ~ScopedThreads()
    {
        if (had_)
            qputenv("ARCOLUX_THREADS", old_);
        else
            qunsetenv("ARCOLUX_THREADS");
    }

private:
    bool had_;
    QByteArray old_;
};
