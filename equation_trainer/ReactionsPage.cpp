#include "ReactionsPage.h"

#include "TrainerLook.h"

#include "ui/Label.h"

namespace trainer {

using namespace look;

ReactionsPage::ReactionsPage(QWidget* parent) : QWidget(parent) {
    placePage(this, QStringLiteral("ReactionsPage"));
    const struct {
        bool atAnode;
        const char* name;
        int top;
        int count;
    } lists[] = {{true, "Anode", 0, 5}, {false, "Cathode", 206, 4}};
    for (const auto& list : lists) {
        const QString name = QString::fromLatin1(list.name);
        auto* title =
            new ui::Label(this, name + QStringLiteral("ListTitle"), {16, list.top}, arial(17, ui::clYellow));
        (list.atAnode ? anodeTitle_ : cathodeTitle_) = title;
        std::vector<ChoiceButton*>& buttons = list.atAnode ? anode_ : cathode_;
        for (int i = 0; i < list.count; ++i) {
            buttons.push_back(new ChoiceButton(this, name + QStringLiteral("Reaction%1").arg(i + 1),
                                               {16, list.top + 24 + 36 * i, 470, 32}, formulaFace(19)));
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
    fillChoices(anode_, atAnode);
    fillChoices(cathode_, atCathode);
    anode_.front()->setFocus();
}

} // namespace trainer
