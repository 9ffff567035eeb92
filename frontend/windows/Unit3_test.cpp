// The about dialog: places, colours, hints, the settings shown, and link
// labels that hand their addresses to the desktop's handler.
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "Unit3.h"
#include "about_settings.h"
#include "testing/window_support.h"

namespace vestrel {

// Runs the about dialog as a user meets it. init() gives each test a newly built, shown dialog and
// an empty list of opened addresses, while the http and https handlers set once in initTestCase()
// send opened addresses to recordUrl(). The link tests can therefore click and press keys with no
// browser starting, then compare the list. A function ending in _data supplies the rows for the
// test of the same name, which runs once per row.
class Unit3Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TAboutBox> box;
    // Keeps the order and the repeats, so a link opened twice shows up as two entries.
    QList<QUrl> opened;

public slots:
    // setUrlHandler() finds this slot by its name as a string, so a rename here must be repeated
    // there; the compiler won't notice a mismatch. It is kept out of the private slots because Qt
    // Test takes its test functions from those.
    void recordUrl(const QUrl& url) { opened.append(url); }

private slots:
    void initTestCase() {
        test::InstallQuietLog();
        // Handlers are registered per scheme for the whole process. An address in the settings
        // table with a scheme other than these two would bypass recordUrl() and go to the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "recordUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "recordUrl");
    }

    // The handlers refer to this object, so they are removed before it is destroyed.
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void init() {
        box = std::make_unique<TAboutBox>();
        box->show();
        // A failed check in init() makes Qt Test skip the test function itself, so no test works
        // on a dialog that never appeared.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        opened.clear();
    }

    void cleanup() { box.reset(); }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");  // empty: sized to its content, place only
        QTest::newRow("Label1") << "Label1"
                                << "AboutBox" << QRect(16, 16, 521, 57);
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "AboutBox" << QRect(16, 72, 249, 105);
        QTest::newRow("GroupBox2") << "GroupBox2"
                                   << "AboutBox" << QRect(288, 72, 249, 161);
        QTest::newRow("Image1") << "Image1"
                                << "AboutBox" << QRect(48, 200, 154, 127);
        QTest::newRow("ButtonOK") << "ButtonOK"
                                  << "AboutBox" << QRect(216, 248, 113, 25);
        QTest::newRow("Label11") << "Label11"
                                 << "AboutBox" << QRect(376, 248, 0, 0);
        QTest::newRow("Label12") << "Label12"
                                 << "AboutBox" << QRect(224, 280, 313, 49);
        QTest::newRow("Label14") << "Label14"
                                 << "AboutBox" << QRect(144, 320, 0, 0);
        QTest::newRow("Label6") << "Label6"
                                << "GroupBox2" << QRect(64, 80, 0, 0);
        QTest::newRow("Label7") << "Label7"
                                << "GroupBox2" << QRect(80, 104, 0, 0);
        QTest::newRow("Label8") << "Label8"
                                << "GroupBox2" << QRect(24, 128, 0, 0);
        QTest::newRow("Label9") << "Label9"
                                << "GroupBox2" << QRect(88, 128, 0, 0);
        QTest::newRow("Label10") << "Label10"
                                 << "GroupBox2" << QRect(152, 128, 0, 0);
        QTest::newRow("Edit1") << "Edit1"
                               << "GroupBox1" << QRect();
        QTest::newRow("Edit2") << "Edit2"
                               << "GroupBox2" << QRect();
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        // The search is recursive, so controls inside the group boxes are found too. It goes by
        // objectName, which must therefore match the row's name.
        auto* widget = box->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // Geometry is relative to the parent, so the numbers in a row mean something only once the
        // parent is confirmed.
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        if (geometry.isEmpty()) {
            if (!geometry.isNull())
                QCOMPARE(widget->pos(), geometry.topLeft());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        // Moves the rectangle from the parent's coordinates to the dialog's before testing that it
        // fits. GroupBox2 stands at (288, 72), so a child at (64, 80) in it lies at (352, 152) in
        // the dialog. For a direct child of the dialog the shift is zero.
        QVERIFY(box->rect().contains(
            widget->geometry().translated(widget->parentWidget()->mapTo(box.get(), QPoint()))));
    }

    void dialogLooks() {
        QCOMPARE(box->windowTitle(), QStringLiteral("Vestrel"));
        QCOMPARE(box->size(), QSize(556, 348));
        // Equal minimum and maximum sizes mean the user can't resize the dialog, which the fixed
        // coordinates in layout_data() rely on.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(box->Label1->palette().color(QPalette::WindowText), QColor(191, 98, 247));
        QVERIFY(box->Label1->wordWrap());
        QVERIFY(box->Label1->text().startsWith(QStringLiteral("Программный комплекс «Vestrel»")));
        // The group boxes name the two program files as this platform calls them.
#if defined(Q_OS_WIN)
        QCOMPARE(box->GroupBox1->title(), QStringLiteral("mirzel.exe"));
        QCOMPARE(box->GroupBox2->title(), QStringLiteral("vestrel.exe"));
#else
        QCOMPARE(box->GroupBox1->title(), QStringLiteral("mirzel"));
        QCOMPARE(box->GroupBox2->title(), QStringLiteral("vestrel"));
#endif
        QCOMPARE(box->Label14->text(), QStringLiteral("ВЕРСИЯ 0.1"));
        // Whatever the platform's style, the dialog and every control in it
        // are drawn by one that honours the black palette.
        for (QWidget* widget : box->findChildren<QWidget*>())
            QCOMPARE(widget->style()->name(), QStringLiteral("fusion"));
        // findChildren() leaves out the dialog itself, so its own style is compared separately.
        QCOMPARE(box->style()->name(), QStringLiteral("fusion"));
        QCOMPARE(box->ButtonOK->text(), QStringLiteral("Ол райт!"));
        QCOMPARE(box->ButtonOK->toolTip(), QStringLiteral("Вернуться в главное окно программы"));
        QCOMPARE(box->Label11->toolTip(), QStringLiteral("Раздел на форуме автора"));
        QCOMPARE(box->Image1->pixmap().size(), QSize(154, 127));
        // The city search's data credit fits the free row above the picture.
        QVERIFY(box->LabelPlaces->text().contains(QStringLiteral("GeoNames")));
        QVERIFY(box->LabelPlaces->text().contains(QStringLiteral("CC BY 4.0")));
        QVERIFY(box->LabelPlaces->text().contains(QStringLiteral("iso-codes, LGPL-2.1+")));
        QVERIFY(box->LabelPlaces->toolTip().contains(QStringLiteral("Unicode CLDR")));
        QVERIFY(box->LabelPlaces->toolTip().contains(QStringLiteral("libgweather")));
        // GroupBox1 ends where y reaches 72 + 105 = 177 and Image1 starts at 200, which leaves a
        // row 23 pixels high between them. A longer credit or a larger font can push the label
        // into a neighbour.
        const QRect credit = box->LabelPlaces->geometry();
        for (QWidget* other :
             {static_cast<QWidget*>(box->GroupBox1), static_cast<QWidget*>(box->GroupBox2),
              static_cast<QWidget*>(box->Image1)})
            QVERIFY2(!credit.intersects(other->geometry()), qPrintable(other->objectName()));
        QVERIFY(box->rect().contains(credit));
    }

    void settingsAreShown() {
        const AboutSettings& s = AboutSettingsTable;
        // The credits are translatable, so comparing with the raw table text expects the dialog to
        // show the Russian source texts.
        QCOMPARE(box->Label2->text(), QString::fromUtf8(s.calculatorCredit));
        QCOMPARE(box->Label4->text(), QString::fromUtf8(s.frontendCredit));
        QCOMPARE(box->Edit1->text(), QString::fromUtf8(s.calculatorFidonet));
        QCOMPARE(box->Edit2->text(), QString::fromUtf8(s.frontendEmail));
        for (QLineEdit* field : {box->Edit1, box->Edit2}) {
            QVERIFY(field->isReadOnly());
            // A line edit paints its background with the Base role, not with the Window role
            // checked for the dialog.
            QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::black));
        }
        // The hint of Label12 names the host that it opens.
        QCOMPARE(box->Label12->toolTip(), QString::fromUtf8(s.label12Hint));
        QCOMPARE(box->Label12->url().host(), box->Label12->toolTip());
    }

    void linkLabelsOpenTheirAddresses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label6") << "Label6"
                                << "Другие программы и игры";
        QTest::newRow("Label7") << "Label7"
                                << "Серверные скрипты";
        QTest::newRow("Label8") << "Label8"
                                << "Стихи";
        QTest::newRow("Label9") << "Label9"
                                << "Проза";
        QTest::newRow("Label10") << "Label10"
                                 << "Фотоальбом";
        QTest::newRow("Label11") << "Label11"
                                 << "Обсудить Vestrel";
        QTest::newRow("Label12") << "Label12"
                                 << "Не всё ол-райт у Вашего компьютера? В Ростове или "
                                    "окрестностях? Тогда смело жмите мышкой эту надпись!";
    }

    void linkLabelsOpenTheirAddresses() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // Searching for LinkLabel rather than QWidget also proves the type; a plain QLabel of that
        // name would give null.
        auto* label = box->findChild<LinkLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        // Stays an empty, invalid address when no table entry carries the row's name, and the
        // isValid() check then stops the test before anything is clicked.
        QUrl expected;
        for (const AboutLink& link : AboutSettingsTable.links)
            if (name == QLatin1String(link.name))
                expected = QUrl(QString::fromUtf8(link.url));
        QVERIFY(expected.isValid());
        // No event loop runs between the click and the comparison, so the label has to open its
        // address while handling the mouse release.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
        QCOMPARE(opened, QList<QUrl>{expected});
        QVERIFY(box->isVisible());  // nothing reported, the dialog stays

        // From the keyboard: Tab reaches the link, its frame shows, Enter opens it.
        box->ButtonOK->setFocus(Qt::TabFocusReason);  // the click gave the label the focus
        // Taken while the OK button holds the focus, so that the later picture of the same label
        // can differ by its focus frame.
        const QImage unfocused = label->grab().toImage();
        label->setFocus(Qt::TabFocusReason);
        QVERIFY(label->hasFocus());
        QVERIFY(label->grab().toImage() != unfocused);
        QTest::keyClick(label, Qt::Key_Return);
        // The first entry is still there from the mouse click. The extra parentheses keep the
        // macro from splitting the braced list at its comma.
        QCOMPARE(opened, (QList<QUrl>{expected, expected}));
        QVERIFY(box->isVisible());
    }

    void everyLinkHasItsOwnAddress() {
        // A set drops repeats, so two labels sharing an address would make it smaller than the
        // table's seven links.
        QSet<QString> urls;
        for (const AboutLink& link : AboutSettingsTable.links)
            urls.insert(QString::fromUtf8(link.url));
        QCOMPARE(urls.size(), int(std::size(AboutSettingsTable.links)));
    }

    void okClosesTheDialog() {
        // init() has already shown the dialog without modality, and a change of modality takes
        // effect only on a window that is hidden and shown again.
        box->hide();
        // Must be prepared before exec(), which blocks until the dialog closes. Any other modal
        // window that turns up is closed, so that it can't hold up the test.
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (modal == box.get()) {
                QTest::mouseClick(box->ButtonOK, Qt::LeftButton);
                return;
            }
            modal->close();
        });
        // Accepted shows that the button ended the dialog; closing or cancelling it would return
        // Rejected.
        QCOMPARE(box->exec(), int(QDialog::Accepted));
        QVERIFY(!box->isVisible());
        QVERIFY(opened.isEmpty());
    }
};

}  // namespace vestrel

VESTREL_TEST_MAIN(vestrel::Unit3Test)
#include "Unit3_test.moc"
