/*
 * Builds the anode list above the cathode list once, and setUp() refills the same buttons for each
 * exercise. A click is passed to OnChoose as the electrode and the position in its list; the page
 * judges nothing itself.
 */
#include "ReactionsPage.h"

#include "TrainerAccessibility.h"
#include "TrainerLook.h"

#include "formula/Spoken.h"

#include "ui/Label.h"

namespace trainer {

using namespace look;

ReactionsPage::ReactionsPage(QWidget* parent) : QWidget(parent) {
    placePage(this, QStringLiteral("ReactionsPage"));
    // A group takes 24 for its title and 36 for each row: five anode rows end at 24 + 36 * 5 =
    // 204, so the cathode group starts at 206. Changing a count means moving the tops as well.
    const struct {
        bool atAnode;
        const char* name;
        int top;
        int count;
    } lists[] = {{true, "Anode", 0, 5}, {false, "Cathode", 206, 4}};
    for (const auto& list : lists) {
        const QString name = QString::fromLatin1(list.name);
        // A list and its title are a group, so that a screen reader heads the list as it is entered.
        auto* group = new QWidget(this);
        group->setObjectName(name + QStringLiteral("List"));
        // width() is read here, so the page must have its size before the groups are made.
        group->setGeometry(0, list.top, width(), 24 + 36 * list.count);
        markAsGroup(*group);
        (list.atAnode ? anodeGroup_ : cathodeGroup_) = group;
        auto* title =
            new ui::Label(group, name + QStringLiteral("ListTitle"), {16, 0}, arial(17, ui::clYellow));
        (list.atAnode ? anodeTitle_ : cathodeTitle_) = title;
        std::vector<ChoiceButton*>& buttons = list.atAnode ? anode_ : cathode_;
        for (int i = 0; i < list.count; ++i) {
            // Object names count from 1, while the index sent by the click counts from 0.
            buttons.push_back(new ChoiceButton(group, name + QStringLiteral("Reaction%1").arg(i + 1),
                                               {16, 24 + 36 * i, 470, 32}, formulaFace(19)));
            // The electrode and index are captured by value, because the loop variables are gone
            // when the click comes.
            connect(buttons.back(), &QAbstractButton::clicked, this, [this, atAnode = list.atAnode, i] {
                if (OnChoose)
                    OnChoose(atAnode, i);
            });
        }
    }
}

void ReactionsPage::setUp(const chem::Exercise& e, const std::vector<chem::Choice>& atAnode,
                          const std::vector<chem::Choice>& atCathode) {
    anodeTitle_->setCaption(QStringLiteral("На аноде (−), %1:").arg(e.anode.name));
    cathodeTitle_->setCaption(QStringLiteral("На катоде (+), %1:").arg(e.cathode.name));
    // Each list is named by its title, and its title by the same words, so that it is said once.
    for (auto [group, title] :
         {std::pair{anodeGroup_, anodeTitle_}, std::pair{cathodeGroup_, cathodeTitle_}}) {
        group->setAccessibleName(formula::spokenForm(title->caption()));
        title->setAccessibleName(group->accessibleName());
    }
    fillChoices(anode_, atAnode);
    fillChoices(cathode_, atCathode);
    // front() is valid because the constructor makes five anode buttons whatever the exercise; the
    // keyboard starts at the first of them.
    anode_.front()->setFocus();
}

} // namespace trainer
