#pragma once

#include <QElapsedTimer>
#include <QString>
#include <vector>

namespace velmora {

// Times the steps of a longer piece of work, such as start-up: each step lasts from the end of
// the one before (or from construction) to its mark().
class StepTimer
{
public:
    struct Step
    {
        QString name;
        double ms = 0.0;
    };

    StepTimer() { mTimer.start(); }

    // Ends the current step under this name.
    void mark(const QString& name)
    {
        const qint64 now = mTimer.nsecsElapsed();
        mSteps.push_back({name, double(now - mLast) / 1e6});
        mLast = now;
    }

    // The steps marked so far, in order.
    const std::vector<Step>& steps() const { return mSteps; }

    // Milliseconds from construction to the last mark.
    double totalMs() const { return double(mLast) / 1e6; }

private:
    QElapsedTimer mTimer;
    qint64 mLast = 0;
    std::vector<Step> mSteps;
};

} // namespace velmora
