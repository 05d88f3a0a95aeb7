// The main window's four cell scores and the Total Game Score, preset and read back as one value
// so a table of cases can state them in a row and a failure shows all five.
#pragma once

#include "ui/control.h"
#include "ui/window.h"

#include <QTest>

struct Scores {
    int transport = 0;
    int enzymes = 0;
    int energy = 0;
    int organelle = 0;
    int total = 0;
    bool operator==(const Scores &) const = default;
};

inline char *toString(const Scores &s)
{
    return QTest::toString(QStringLiteral("transport %1, enzymes %2, energy %3, organelle %4, total %5")
                               .arg(s.transport).arg(s.enzymes).arg(s.energy).arg(s.organelle).arg(s.total));
}

inline const char *const kScoreCounters[] = {"Label34", "Label35", "Label36", "Label37", "Label38"};

inline void setScores(ui::Window &main, const Scores &s)
{
    const int values[] = {s.transport, s.enzymes, s.energy, s.organelle, s.total};
    for (int i = 0; i < 5; ++i)
        main.control(kScoreCounters[i]).setCaption(QString::number(values[i]));
}

inline Scores scoresOf(ui::Window &main)
{
    int values[5];
    for (int i = 0; i < 5; ++i)
        values[i] = main.control(kScoreCounters[i]).caption().toInt();
    return {values[0], values[1], values[2], values[3], values[4]};
}

// The six molecules inside the cell, hidden until a task shows them.
inline const char *const kInsideMolecules[] = {"Picture15", "Picture16", "Picture17", "Picture18", "Picture19", "Picture21"};
