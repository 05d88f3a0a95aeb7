/*
 * Opens the main screen in a fresh set of forms, waits until it is shown, clicks Command1 and
 * checks that Label39 then reads 1; any warning fails the test.
 */
#include "support/player.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "ui/control.h"
#include "ui/forms.h"

class Smoke : public QObject
{
    Q_OBJECT
private slots:
    void init() { orvanta_test::failOnAnyWarning(); }
    void opens()
    {
        ui::Forms forms;
        auto &main = forms.show<game::MainScreen>();
        QVERIFY(waitUntilShown(main));
        Player player(main);
        player.click("Command1");
        QCOMPARE(main.control("Label39").caption(), QStringLiteral("1"));
    }
};

ORVANTA_TEST_MAIN(Smoke)
#include "tst_smoke.moc"
