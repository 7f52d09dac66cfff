/*
 * Fills and serves the page where a class's list is edited and typed names are tied to it. Data
 * comes in through show(), which keeps the class name for later requests and rebuilds both tables
 * from the figures, lists and aliases. What the teacher decides goes out through OnSaveList and
 * OnSetAlias; the page itself writes nothing to the journal. The editor document's modified flag
 * is the state to watch: show() spares a modified text of the same class, importFile() sets the
 * flag, and listSaved() clears it.
 */
#include "ClassListPage.h"

#include "FileFolder.h"
#include "Tables.h"

#include "journal/ClassListText.h"
#include "journal/RecordNotes.h"
#include "journal/StudentName.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace overview {

ClassListPage::ClassListPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ClassListPage"));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("ClassListTitle"));
    title_->setWordWrap(true);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("ClassListEdit"));
    editor_->setAccessibleName(QStringLiteral("Список класса, по ученику в строке: фамилия и имя"));
    editor_->setPlaceholderText(QStringLiteral("Иванов Иван\nПетрова Анна\n…"));
    editor_->setTabChangesFocus(true);
    import_ = new QPushButton(QStringLiteral("Загрузить из файла…"), this);
    import_->setObjectName(QStringLiteral("ImportList"));
    save_ = new QPushButton(QStringLiteral("Сохранить список"), this);
    save_->setObjectName(QStringLiteral("SaveList"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("ClassListStatus"));
    status_->setWordWrap(true);
    unlisted_ =
        makeTable(this, "UnlistedNames", QStringLiteral("Имена, которых нет в списке"),
                  {QStringLiteral("Как ввёл ученик"), QStringLiteral("Это ученик из списка"), QString()});
    unlisted_->setSelectionMode(QAbstractItemView::NoSelection);
    attached_ = makeTable(this, "AttachedNames", QStringLiteral("Привязанные имена"),
                          {QStringLiteral("Как ввёл ученик"), QStringLiteral("Ученик из списка"), QString()});
    attached_->setSelectionMode(QAbstractItemView::NoSelection);
    for (QTableWidget* table : {unlisted_, attached_}) {
        // Rows have to stay in the order show() adds them: each Attach button remembers a row
        // number, and sorting would leave it pointing at another name.
        table->setSortingEnabled(false);
        // The mode for the whole header has to come first, because it overwrites what single
        // columns were given. Columns 0 and 1 then get their own modes, and the button column
        // stays fitted to its contents.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The typed names fitted as they are filled in, a very long one cut short.
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 14);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(import_);
    buttons->addWidget(save_);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(editor_, 1);
    left->addLayout(buttons);
    left->addWidget(status_);
    auto* right = new QVBoxLayout;
    right->addWidget(
        new QLabel(QStringLiteral("Имена, которых нет в списке (записи остаются как есть):"), this));
    right->addWidget(unlisted_, 2);
    right->addWidget(new QLabel(QStringLiteral("Привязанные имена:"), this));
    right->addWidget(attached_, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto* page = new QVBoxLayout(this);
    page->addWidget(title_);
    page->addLayout(columns, 1);

    connect(import_, &QPushButton::clicked, this, &ClassListPage::importFile);
    connect(save_, &QPushButton::clicked, this, &ClassListPage::save);
    // Only a default: the member is public, so a caller can put in a function that returns a path
    // without opening a dialog.
    chooseListFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Список класса из файла"), documentsFolder(),
                                            QStringLiteral("Списки (*.csv *.txt);;Все файлы (*)"));
    };
}

void ClassListPage::show(const journal::ClassFigures& figures, const std::vector<journal::ClassList>& lists,
                         const std::vector<journal::NameAlias>& aliases) {
    // Taken before className_ is overwritten, since the test before filling the editor needs both
    // names to tell another class from a repeated showing.
    const QString wasShown = className_;
    className_ = figures.filter.className.trimmed();
    const bool chosen = !className_.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{editor_, import_, save_})
        w->setEnabled(chosen);
    // Both tables are emptied before the early return, so no row of the previous class is left
    // when no class is chosen.
    unlisted_->setRowCount(0);
    attached_->setRowCount(0);
    if (!chosen) {
        title_->setText(
            QStringLiteral("Впишите класс в поле «класс» и нажмите «Показать»: здесь будет его список."));
        editor_->clear();
        return;
    }
    const journal::ClassList* list = nullptr;
    // Classes are matched by classKey(), not by the name as written. The loop has no break, so of
    // two lists with the same key the last one is used, and with no match the pointer stays null.
    for (const journal::ClassList& kept : lists)
        if (journal::classKey(kept.className) == journal::classKey(className_))
            list = &kept;
    title_->setText(
        list
            ? QStringLiteral("Список класса %1: учеников %2.").arg(list->className).arg(list->students.size())
            : QStringLiteral("У класса %1 ещё нет списка: впишите учеников (фамилия и имя, по одному в "
                             "строке) или загрузите их из файла CSV или текста.")
                  .arg(className_));
    // The page is shown again on every read (first or latest test, a name attached): the teacher's
    // unsaved edits of this class's list stay until another class is shown.
    if (journal::classKey(wasShown) != journal::classKey(className_) || !editor_->document()->isModified()) {
        editor_->setPlainText(list ? list->students.join(QLatin1Char('\n')) : QString());
        // Marks the text as the journal's own, which lets the next showing of this class replace
        // it with newer contents.
        editor_->document()->setModified(false);
    }

    // Without a list there is nobody to attach a name to, so the table stays empty then. Rows of
    // other classes are passed over as well.
    for (const journal::StudentRow& row : figures.overview.rows) {
        if (row.listed || !list || journal::classKey(row.className) != journal::classKey(className_))
            continue;
        const int r = unlisted_->rowCount();
        unlisted_->insertRow(r);
        const QString typed = journal::visibleName(row.student);
        unlisted_->setItem(r, 0, textItem(typed));
        unlisted_->item(r, 0)->setData(Qt::UserRole, row.student); // as the records hold it
        unlisted_->item(r, 0)->setToolTip(typed);
        auto* choice = new QComboBox(unlisted_);
        choice->setObjectName(QStringLiteral("AttachTo%1").arg(r));
        choice->setAccessibleName(QStringLiteral("Ученик из списка для имени «%1»").arg(typed));
        // The near ones first, then everyone on the list. Nothing is chosen for the teacher where no
        // listed name is near, or where the name hides characters that make it look like another.
        QStringList names = row.nearest;
        // With A near and a list of B, A and C, the choices become A, B, C: the near name leads
        // and is not repeated.
        for (const QString& student : list->students)
            if (!names.contains(student))
                names << student;
        choice->addItems(names);
        if (row.nearest.isEmpty() || !journal::hiddenCharacters(row.student).isEmpty()) {
            choice->setPlaceholderText(row.nearest.isEmpty() ? QStringLiteral("ближайших нет: выберите")
                                                             : QStringLiteral("выберите"));
            // addItems() has already selected the first entry, which is the proposal wanted when a
            // near name exists. Index -1 takes that back, so attach() finds an empty currentText()
            // and asks for a choice.
            choice->setCurrentIndex(-1);
        }
        unlisted_->setCellWidget(r, 1, choice);
        auto* attachButton = new QPushButton(QStringLiteral("Привязать"), unlisted_);
        attachButton->setObjectName(QStringLiteral("Attach%1").arg(r));
        attachButton->setAccessibleName(QStringLiteral("Привязать «%1»").arg(typed));
        unlisted_->setCellWidget(r, 2, attachButton);
        connect(attachButton, &QPushButton::clicked, this, [this, r] { attach(r); });
    }
    for (const journal::NameAlias& alias : aliases) {
        if (journal::classKey(alias.className) != journal::classKey(className_))
            continue;
        const int r = attached_->rowCount();
        attached_->insertRow(r);
        attached_->setItem(r, 0, textItem(journal::visibleName(alias.typed)));
        attached_->item(r, 0)->setToolTip(attached_->item(r, 0)->text());
        attached_->setItem(r, 1, textItem(alias.student));
        auto* undo = new QPushButton(QStringLiteral("Отвязать"), attached_);
        undo->setObjectName(QStringLiteral("Detach%1").arg(r));
        undo->setAccessibleName(QStringLiteral("Отвязать «%1» от «%2»").arg(alias.typed, alias.student));
        attached_->setCellWidget(r, 2, undo);
        // The alias is captured by value, because the click comes after show() has returned and
        // the caller's vector may be gone. Sending an empty student is what makes this a detach.
        connect(undo, &QPushButton::clicked, this, [this, alias] {
            if (OnSetAlias)
                OnSetAlias({alias.className, alias.typed, {}});
        });
    }
    for (QTableWidget* table : {unlisted_, attached_})
        fitColumns(*table, {0});
}

// Sends the typed name from UserRole, not the visible text, so that the alias matches the records
// even where visibleName() shows the name differently. A row without a combo box is ignored, and
// an empty choice only brings up a request in the status line.
void ClassListPage::attach(int row) {
    auto* choice = qobject_cast<QComboBox*>(unlisted_->cellWidget(row, 1));
    if (!choice || !OnSetAlias)
        return;
    if (choice->currentText().isEmpty()) {
        status_->setText(QStringLiteral("Выберите ученика из списка, к которому привязать имя «%1».")
                             .arg(unlisted_->item(row, 0)->text()));
        return;
    }
    OnSetAlias({className_, unlisted_->item(row, 0)->data(Qt::UserRole).toString(), choice->currentText()});
}

void ClassListPage::importFile() {
    const QString path = chooseListFile();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        status_->setText(QStringLiteral("Не удаётся прочитать файл %1: %2").arg(path, file.errorString()));
        return;
    }
    // At most 1 << 20 = 1048576 bytes are read, which bounds the work whatever file is picked.
    const journal::ListedNames names = journal::namesOfList(journal::decodeListFile(file.read(1 << 20)));
    editor_->setPlainText(names.students.join(QLatin1Char('\n')));
    // Without the flag, the next show() of this class would take the text for the kept list and
    // replace it.
    editor_->document()->setModified(true); // brought in, not yet saved
    QString said = QStringLiteral("Из файла прочитано учеников: %1. Проверьте список и сохраните его.")
                       .arg(names.students.size());
    // Refused lines are only reported here, and the names that could be read still reach the
    // editor.
    if (!names.refused.isEmpty())
        said += QStringLiteral("\nНе взяты строки: ") + names.refused.join(QStringLiteral("; "));
    status_->setText(said);
}

void ClassListPage::listSaved() {
    editor_->document()->setModified(false);
}

// Parses the editor's text afresh and sends it only if no line is refused: one bad line holds back
// the whole list. The modified flag is left alone, so the edits survive further showings until
// listSaved() confirms that the journal has them.
void ClassListPage::save() {
    if (className_.size() > journal::kLongestClass) {
        status_->setText(QStringLiteral("Список не сохранён: название класса длиннее %1 знаков.")
                             .arg(journal::kLongestClass));
        return;
    }
    const journal::ListedNames names = journal::namesOfList(editor_->toPlainText());
    if (!names.refused.isEmpty()) {
        status_->setText(QStringLiteral("Список не сохранён: ") + names.refused.join(QStringLiteral("; ")));
        return;
    }
    // Written before the callback, so that a result the callback puts into status() is not covered
    // by this message.
    status_->setText(QStringLiteral("Сохраняется…"));
    if (OnSaveList)
        OnSaveList({className_, names.students});
}

} // namespace overview
