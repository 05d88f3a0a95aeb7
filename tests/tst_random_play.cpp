// Random play: thousands of seeded player actions across every open window, mixed with the steps
// of a right game so the side windows open too. After each action the game must still hold
// together. A failure names the seed and the action, so it can be replayed:
//   ORVANTA_RANDOM_SEED=<seed> ORVANTA_RANDOM_ACTIONS=<n> tst_random_play
#include "support/game_script.h"
#include "support/player.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "ui/control.h"
#include "ui/forms.h"
#include "ui/timer.h"

#include <QApplication>
#include <QRandomGenerator>

#include <memory>

namespace {

const char *const kForms[] = {"Form1", "Form2", "Form3", "Form4"};

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

std::vector<ui::Window *> loadedWindows(ui::Forms &forms)
{
    std::vector<ui::Window *> windows;
    for (const char *name : kForms) {
        if (ui::Window *window = forms.find(QLatin1String(name)))
            windows.push_back(window);
    }
    return windows;
}

class RandomPlayer
{
public:
    RandomPlayer(ui::Forms &forms, quint32 seed)
        : forms_(forms)
        , random_(seed)
    {
    }

    // One action; returns what it was, for the failure report.
    QString act()
    {
        if (forms_.loadedCount() == 0)
            return newGame();
        if (random_.bounded(100) >= noise_)
            return scriptedStep();
        const int roll = random_.bounded(30, 100);
        std::vector<ui::Window *> windows = loadedWindows(forms_);
        ui::Window &window = *windows[random_.bounded(int(windows.size()))];
        Player player(window);
        if (roll < 50)
            return click(window, player);
        if (roll < 70)
            return drag(window, player);
        if (roll < 85) {
            const QPoint at(random_.bounded(window.width()), random_.bounded(window.height()));
            player.moveTo(at);
            return QStringLiteral("move on %1 to (%2, %3)").arg(window.objectName()).arg(at.x()).arg(at.y());
        }
        if (roll < 95) {
            QTest::qWait(random_.bounded(1, 25));  // timers run a hundred times faster here
            return QStringLiteral("wait");
        }
        if (roll < 97 && window.objectName() != QLatin1String("Form1")) {
            const QString name = window.objectName();
            window.close();
            settle();
            return "close box of " + name;
        }
        if (ui::Window *main = forms_.find(QStringLiteral("Form1"))) {
            Player(*main).clickAt(main->control(roll % 2 ? "Command1" : "Command2").geometry().center());
            return QStringLiteral("Play or Instructions");
        }
        return QStringLiteral("nothing");
    }

private:
    // Each game gets its own share of random actions: quiet games reach the side screens,
    // noisy ones wander.
    QString newGame()
    {
        forms_.unloadAll();
        settle();
        script_ = wholeGame(random_.bounded(2) ? AtpPath::Oxygen : AtpPath::Glucose);
        next_ = 0;
        noise_ = random_.bounded(5, 80);
        forms_.show<game::MainScreen>();
        return QStringLiteral("new game, %1% random").arg(noise_);
    }

    QString scriptedStep()
    {
        if (next_ >= script_.size())
            return newGame();
        const GameStep step = script_[next_++];
        const bool played = playStep(forms_, step);
        settle();
        return QStringLiteral("scripted %1 %2 %3%4").arg(step.form, step.control, step.target, played ? "" : " (skipped)");
    }

    QString click(ui::Window &window, Player &player)
    {
        ui::Control *target = pick(window, [](ui::Control &c) { return c.kind() != ui::Kind::Shape && c.kind() != ui::Kind::Line; });
        QPoint at;
        if (!target || !player.findPointOn(target->objectName(), at))
            return QStringLiteral("no click");
        const QString name = window.objectName() + "." + target->objectName();
        player.clickAt(at);
        settle();
        return "click " + name;
    }

    QString drag(ui::Window &window, Player &player)
    {
        ui::Control *source = pick(window, [](ui::Control &c) { return c.isDraggable(); });
        QPoint from;
        if (!source || !player.findPointOn(source->objectName(), from))
            return QStringLiteral("no drag");
        const QString name = window.objectName() + "." + source->objectName();
        ui::Control *target = pick(window, [](ui::Control &) { return true; });
        QPoint to(random_.bounded(window.width()), random_.bounded(window.height()));
        if (target && random_.bounded(4) > 0)
            player.findPointOn(target->objectName(), to);
        player.dragTo(source->objectName(), to);
        settle();
        return QStringLiteral("drag %1 to (%2, %3)").arg(name).arg(to.x()).arg(to.y());
    }

    template <class Filter> ui::Control *pick(ui::Window &window, Filter keep)
    {
        std::vector<ui::Control *> candidates;
        for (ui::Control *c : window.controls()) {
            if (c->isVisible() && c->isEnabled() && keep(*c))
                candidates.push_back(c);
        }
        return candidates.empty() ? nullptr : candidates[random_.bounded(int(candidates.size()))];
    }

    ui::Forms &forms_;
    QRandomGenerator random_;
    std::vector<GameStep> script_;
    size_t next_ = 0;
    int noise_ = 50;
};

} // namespace

class RandomPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ui::Timer::setSpeedUp(100);
        seed_ = quint32(environmentNumber("ORVANTA_RANDOM_SEED", 20261214));
        actions_ = environmentNumber("ORVANTA_RANDOM_ACTIONS", 20000);
        qInfo("seed %u, %d actions", seed_, actions_);
        forms_ = std::make_unique<ui::Forms>();
        player_ = std::make_unique<RandomPlayer>(*forms_, seed_);
    }
    void init() { orvanta_test::failOnAnyWarning(); }
    void cleanup() { failed_ = failed_ || QTest::currentTestFailed(); }
    void cleanupTestCase()
    {
        player_.reset();
        forms_.reset();
    }

    // One run of play, cut into stretches that the test library times one by one, so that a
    // long run on a slow machine never meets its watchdog. Each stretch goes on from where the
    // one before left the game.
    void gameHoldsTogether_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        for (int first = 1; first <= actions_; first += kStretch) {
            const int last = qMin(actions_, first + kStretch - 1);
            QTest::addRow("actions %d to %d", first, last) << first << last;
        }
    }
    void gameHoldsTogether()
    {
        // Past a failure the game is no longer one a player could reach.
        if (failed_)
            QSKIP("an earlier stretch failed");
        QFETCH(int, first);
        QFETCH(int, last);
        for (int i = first; i <= last; ++i) {
            const QString action = player_->act();
            const QString broken = brokenRule(*forms_);
            QVERIFY2(broken.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, action %2 (%3): %4").arg(seed_).arg(i).arg(action, broken)));
            for (ui::Window *window : loadedWindows(*forms_))
                ++actionsWithWindowOpen_[window->objectName()];
        }
    }

    // A run that never reached a window proves nothing about it.
    void everyWindowWasReached()
    {
        for (const char *name : kForms)
            qInfo("%s open for %d actions", name, actionsWithWindowOpen_.value(name));
        if (actions_ < 5000)
            QSKIP("too short a run to reach every window");
        for (const char *name : kForms)
            QVERIFY2(actionsWithWindowOpen_.value(name) > 0, name);
    }

private:
    static constexpr int kStretch = 1000;

    quint32 seed_ = 0;
    int actions_ = 0;
    std::unique_ptr<ui::Forms> forms_;
    std::unique_ptr<RandomPlayer> player_;
    QMap<QString, int> actionsWithWindowOpen_;
    bool failed_ = false;
};

ORVANTA_TEST_MAIN(RandomPlay)
#include "tst_random_play.moc"
