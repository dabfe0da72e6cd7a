/*
 * Provides a dialog that draws a button picture pixel by pixel. PixelCanvas holds the picture
 * fitted to UserImages::kWidth by kHeight and paints it kZoom times larger under a grid. Mouse and
 * keyboard both go through ApplyAt, which sets one pixel or flood-fills an area using the canvas's
 * public colour and fill fields. The dialog sets those fields from its tool buttons, palette
 * swatches and colour dialog, and keeps the swatch of the current colour checked. It can also
 * clear the picture or import an image file into it.
 */
#include "ui/customize/UserImageEditor.h"

#include "ui/customize/CustomizeStrings.h"
#include "ui/customize/UserImages.h"

#include "core/platform/Exceptions.h"
#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"
#include "core/platform/ReadOnlyFile.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

// The picture, enlarged, with a cursor for the keyboard.
class PixelCanvas : public QWidget {
public:
    static constexpr int kZoom = 16;

    explicit PixelCanvas(const QImage& start, QWidget* parent) : QWidget(parent), image_(Fitted(start))
    {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(CustomizeStrings::ImageEditorCaption());
        setAccessibleDescription(CustomizeStrings::ImageEditorKeys());
        // Each picture pixel is a kZoom-square cell; the extra point in each direction holds the
        // last grid line.
        setFixedSize(UserImages::kWidth * kZoom + 1, UserImages::kHeight * kZoom + 1);
    }

    // A null image becomes a white blank. Any other image is converted to RGB32 and stretched to
    // the picture size, with aspect ignored, so every later pixel access stays within kWidth by
    // kHeight.
    static QImage Fitted(const QImage& image)
    {
        if (image.isNull()) {
            QImage blank(UserImages::kWidth, UserImages::kHeight, QImage::Format_RGB32);
            blank.fill(Qt::white);
            return blank;
        }
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(UserImages::kWidth, UserImages::kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image)
    {
        image_ = Fitted(image);
        update();
    }
    // Set by the dialog and read by ApplyAt on each stroke.
    QColor colour = Qt::black;
    bool fill = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The picture is drawn one point smaller than the widget, so its pixels fall in the cells
        // between the grid lines drawn next.
        painter.drawImage(rect().adjusted(0, 0, -1, -1), image_);
        painter.setPen(palette().color(QPalette::Mid));
        for (int x = 0; x <= UserImages::kWidth; ++x)
            painter.drawLine(x * kZoom, 0, x * kZoom, height());
        for (int y = 0; y <= UserImages::kHeight; ++y)
            painter.drawLine(0, y * kZoom, width(), y * kZoom);
        // The keyboard cursor is framed only while the canvas has focus.
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(cursor_.x() * kZoom + 1, cursor_.y() * kZoom + 1, kZoom - 2, kZoom - 2);
        }
    }
    void mousePressEvent(QMouseEvent* event) override { ApplyAt(event->position().toPoint() / kZoom); }
    // Dragging paints only with the pencil; a fill happens once, on the press.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!fill && (event->buttons() & Qt::LeftButton))
            ApplyAt(event->position().toPoint() / kZoom);
    }
    // Arrows move the cursor one pixel and stop at the edge, and Space draws or fills under it.
    // Other keys, such as Tab, go to QWidget.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QPoint steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        for (int i = 0; i < 4; ++i) {
            if (event->key() == keys[i]) {
                const QPoint moved = cursor_ + steps[i];
                if (image_.rect().contains(moved))
                    cursor_ = moved;
                update();
                return;
            }
        }
        if (event->key() == Qt::Key_Space) {
            ApplyAt(cursor_);
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    void ApplyAt(const QPoint& pixel)
    {
        // Points outside the picture are ignored. Otherwise the cursor moves to the pixel, so the
        // keyboard carries on from the last click.
        if (!image_.rect().contains(pixel))
            return;
        cursor_ = pixel;
        if (fill)
            Fill(pixel);
        else
            image_.setPixel(pixel, colour.rgb());
        update();
    }
    // The area of one colour around `start` takes the chosen colour.
    void Fill(const QPoint& start)
    {
        const QRgb from = image_.pixel(start);
        const QRgb to = colour.rgb();
        // Filling with the colour already there returns at once. Without this, filled pixels would
        // still match `from` and be pushed again without end.
        if (from == to)
            return;
        // An explicit stack of pixels to visit. Each pixel is coloured before its four neighbours
        // are pushed, so a pixel pushed twice, or one off the picture, is dropped by the check
        // below.
        std::vector<QPoint> pending{start};
        while (!pending.empty()) {
            const QPoint pixel = pending.back();
            pending.pop_back();
            if (!image_.rect().contains(pixel) || image_.pixel(pixel) != from)
                continue;
            image_.setPixel(pixel, to);
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                pending.push_back(pixel + step);
        }
    }

    QImage image_;
    QPoint cursor_;
};

namespace {

// The sixteen colours of the standard palette, with the names a screen
// reader says for them.
const struct {
    QColor colour;
    // QT_TRANSLATE_NOOP only marks the names; the constructor translates them with tr in the same
    // context. The order here is the palette's order.
    const char* name;
} kStandardColours[] = {
    {Qt::black, QT_TRANSLATE_NOOP("UserImageEditor", "Чёрный")},
    {Qt::darkRed, QT_TRANSLATE_NOOP("UserImageEditor", "Тёмно-красный")},
    {Qt::darkGreen, QT_TRANSLATE_NOOP("UserImageEditor", "Тёмно-зелёный")},
    {Qt::darkYellow, QT_TRANSLATE_NOOP("UserImageEditor", "Оливковый")},
    {Qt::darkBlue, QT_TRANSLATE_NOOP("UserImageEditor", "Тёмно-синий")},
    {Qt::darkMagenta, QT_TRANSLATE_NOOP("UserImageEditor", "Фиолетовый")},
    {Qt::darkCyan, QT_TRANSLATE_NOOP("UserImageEditor", "Сине-зелёный")},
    {Qt::gray, QT_TRANSLATE_NOOP("UserImageEditor", "Светло-серый")},
    {Qt::darkGray, QT_TRANSLATE_NOOP("UserImageEditor", "Серый")},
    {Qt::red, QT_TRANSLATE_NOOP("UserImageEditor", "Красный")},
    {Qt::green, QT_TRANSLATE_NOOP("UserImageEditor", "Зелёный")},
    {Qt::yellow, QT_TRANSLATE_NOOP("UserImageEditor", "Жёлтый")},
    {Qt::blue, QT_TRANSLATE_NOOP("UserImageEditor", "Синий")},
    {Qt::magenta, QT_TRANSLATE_NOOP("UserImageEditor", "Пурпурный")},
    {Qt::cyan, QT_TRANSLATE_NOOP("UserImageEditor", "Голубой")},
    {Qt::white, QT_TRANSLATE_NOOP("UserImageEditor", "Белый")},
};

// A swatch of the palette; the one of the current colour is checked and
// framed in the highlight colour, the focused one outlined.
QPushButton* ColourButton(const QColor& colour, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // A fixed 22-point square. The stylesheet fills it with the colour and changes the border for
    // focus and for the checked state.
    button->setFixedSize(22, 22);
    button->setCheckable(true);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid palette(dark); }"
                                         "QPushButton:focus { border: 2px dotted palette(text); }"
                                         "QPushButton:checked { border: 3px solid palette(highlight); }"
                                         "QPushButton:checked:focus { border: 3px dotted palette(highlight); }")
                              .arg(colour.name()));
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

} // namespace

UserImageEditor::UserImageEditor(const QImage& start, QWidget* parent)
    : QDialog(parent), canvas_(new PixelCanvas(start, this)),
      fill_(new QRadioButton(CustomizeStrings::FillTool(), this))
{
    setWindowTitle(CustomizeStrings::ImageEditorCaption());
    auto* pencil = new QRadioButton(CustomizeStrings::PencilTool(), this);
    // Pencil and fill are radio buttons with one parent, so checking one unchecks the other.
    // fill_'s toggled signal keeps the canvas's fill field in step.
    pencil->setChecked(true);
    connect(fill_, &QRadioButton::toggled, this, [this](bool on) { canvas_->fill = on; });

    auto* custom = new QPushButton(CustomizeStrings::OtherColour(), this);
    connect(custom, &QPushButton::clicked, this, [this] {
        // An invalid colour means the dialog was cancelled, so the colour stays.
        const QColor chosen = QColorDialog::getColor(canvas_->colour, this);
        if (chosen.isValid())
            SetColour(chosen);
    });
    auto* clear = new QPushButton(CustomizeStrings::ClearImage(), this);
    // An empty image is fitted to a white blank.
    connect(clear, &QPushButton::clicked, this, [this] { canvas_->SetImage({}); });
    auto* import = new QPushButton(CustomizeStrings::ImportImage(), this);
    connect(import, &QPushButton::clicked, this, [this] {
        // An empty path means the file dialog was cancelled.
        const QString path = QFileDialog::getOpenFileName(this, CustomizeStrings::ImportImage().remove('&'));
        if (!path.isEmpty())
            Import(path);
    });
    auto* palette = new QGridLayout;
    // Sixteen swatches in two rows of eight: index 10 goes to row 1, column 2. swatches_ keeps the
    // order of kStandardColours, which MarkColour relies on.
    for (int i = 0; i < 16; ++i) {
        const auto& [colour, name] = kStandardColours[i];
        QPushButton* button = ColourButton(colour, tr(name), this);
        // Each button captures its own colour by value.
        connect(button, &QPushButton::clicked, this, [this, colour = colour] { SetColour(colour); });
        palette->addWidget(button, i / 8, i % 8);
        swatches_ += button;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Tab goes down the tools as they stand, the picture first.
    QWidget* previous = canvas_;
    // Tab moves from the canvas through the tools, then the sixteen swatches in palette order,
    // then the OK and Cancel buttons.
    for (QWidget* next : std::initializer_list<QWidget*>{pencil, fill_, custom, clear, import}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QPushButton* swatch : swatches_) {
        setTabOrder(previous, swatch);
        previous = swatch;
    }
    setTabOrder(previous, buttons);
    // The swatch of the starting colour, black, starts checked.
    MarkColour(canvas_->colour);

    auto* tools = new QVBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{pencil, fill_, custom, clear, import})
        tools->addWidget(widget);
    tools->addLayout(palette);
    tools->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(canvas_);
    top->addLayout(tools);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Focus starts on the picture, so the arrows and Space work at once.
    canvas_->setFocus();
}

QImage UserImageEditor::Image() const { return canvas_->Image(); }

void UserImageEditor::SetColour(const QColor& colour)
{
    canvas_->colour = colour;
    MarkColour(colour);
    // Focus returns to the picture after a colour is picked, so keyboard drawing continues.
    canvas_->setFocus();
}

void UserImageEditor::MarkColour(const QColor& colour)
{
    for (int i = 0; i < swatches_.size(); ++i)
        swatches_[i]->setChecked(kStandardColours[i].colour.rgb() == colour.rgb());
}

void UserImageEditor::SetFillTool(bool fill) { fill_->setChecked(fill); }

// Only a regular file is read: a FIFO or a device would hold the window up.
bool UserImageEditor::Import(const QString& path)
{
    // Each failure shows a warning with the file's display path and the reason, then returns
    // false.
    const auto refuse = [&](const QString& why) {
        QMessageBox::warning(this, windowTitle(), CustomizeStrings::ImportFailed(DisplayPath(path), why));
        return false;
    };
    QFile file;
    try {
        // A failure to open arrives as a CFileException, whose reason goes into the warning.
        OpenRegularFileForReading(file, path);
    } catch (const CFileException& error) {
        return refuse(error.reason());
    }
    QImageReader reader(&file);
    QImage image;
    // The reader's error text explains a file that cannot be read as an image.
    if (!reader.read(&image))
        return refuse(FileErrors::ImageReaderErrorText(reader));
    // SetImage fits the image, so any size is accepted.
    canvas_->SetImage(image);
    return true;
}
