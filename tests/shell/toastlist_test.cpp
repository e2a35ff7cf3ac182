/*
 * Checks the list of toast cards against a real store. Each case places a list over a shown frame,
 * adds toasts through the store and reads back the cards, so data runs from store to list, and a
 * click on a card's button runs back to the store. Time comes from a manual clock, so a case makes
 * toasts expire by advancing it.
 */
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "settingsfixture.h"
#include "shell/state/appstore.h"
#include "shell/toastlist.h"

namespace kalidora {
namespace {

class ToastListTest : public SettingsFixture {
protected:
    ManualClock clock;
    // Declared after the clock because it keeps the clock's address: members are destroyed in
    // reverse order, so the clock outlives the store.
    AppStore store{nullptr, &clock};
    QWidget frame;
    void SetUp() override {
        SettingsFixture::SetUp();
        frame.resize(1000, 700);
        // A child widget reports itself visible only while its parent is shown.
        frame.show();
    }
    QStringList texts(const ToastList& list) {
        QStringList out;
        for (ToastCard* card : list.cards())
            out << card->textLabel()->text();
        return out;
    }
};

TEST_F(ToastListTest, ShowsTheNewestThreeOldestFirstInTheCorner) {
    ToastList list(store, &frame);
    EXPECT_FALSE(list.isVisible());
    for (const char* text : {"Uno", "Dos", "Tres", "Cuatro", "Cinco"})
        store.toast(text);
    EXPECT_EQ(texts(list), (QStringList{"Tres", "Cuatro", "Cinco"}));
    EXPECT_TRUE(list.isVisible());
    // The cards' corner sits a margin away from the frame's corner.
    const QRect last = list.cards().back()->geometry().translated(list.pos());
    // QRect::right() is left + width - 1, hence the extra 1: in a frame 1000 wide it is 999 minus
    // the margin.
    EXPECT_EQ(last.right(), frame.width() - ToastList::kMargin - 1);
    EXPECT_EQ(last.bottom(), frame.height() - ToastList::kMargin - 1);
    clock.advance(6500);
    EXPECT_TRUE(list.cards().empty());
    EXPECT_FALSE(list.isVisible());
}

TEST_F(ToastListTest, ALanguageSwitchReTranslatesVisibleToasts) {
    ToastList list(store, &frame);
    store.toast("Sesión anterior recuperada");
    store.toast(
        store.text("Preparando objetos {done}/{total}", {{"done", 1}, {"total", 2}})); // filled: stays
    // The same pointer is used after both switches, so the cards must be re-translated in place,
    // not rebuilt.
    ToastCard* card = list.cards().front();
    EXPECT_EQ(card->textLabel()->text(), "Sesión anterior recuperada");
    EXPECT_EQ(card->closeButton()->toolTip(), "Cerrar aviso");
    store.setLang("en");
    EXPECT_EQ(texts(list), (QStringList{"Previous session recovered", "Preparando objetos 1/2"}));
    EXPECT_EQ(card->closeButton()->toolTip(), "Close notice");
    EXPECT_EQ(card->closeButton()->accessibleName(), "Close notice");
    store.setLang("fr");
    EXPECT_EQ(card->textLabel()->text(), "Session précédente récupérée");
}

TEST_F(ToastListTest, ButtonsRunTheActionOrClose) {
    ToastList list(store, &frame);
    int undone = 0;
    store.toast("Mapa guardado", "Deshacer", [&] { ++undone; });
    store.toast("Mapa guardado");
    const auto cards = list.cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FALSE(cards[0]->actionButton()->isHidden());
    EXPECT_EQ(cards[0]->actionButton()->text(), "Deshacer");
    EXPECT_TRUE(cards[1]->actionButton()->isHidden());
    cards[0]->actionButton()->click();
    EXPECT_EQ(undone, 1);
    ASSERT_EQ(store.toasts().size(), 1u);
    // Fetched again because the first click also dismissed its toast, leaving the second card in
    // front.
    list.cards().front()->closeButton()->click();
    EXPECT_TRUE(store.toasts().empty());
}

} // namespace
} // namespace kalidora
