// Beyond the design: favourites, history and notes (Shelf.h). A term chosen
// in their boxes is shown as a click on its row would show it; every term
// shown goes into the history.
#include "Unit1.h"

#include "QuickFind.h"
#include "Shelf.h"
#include "TermReading.h"

#include <QRect>

#include <algorithm>

namespace {

constexpr int ShelfBoxWidth = 380;

}   // namespace

void TForm1::CreateShelf()
{
    const auto boxArea = [this] {
        const QRect list = TermListArea();
        return QRect(list.topLeft(), QSize(std::min(ShelfBoxWidth, width() - list.left()), list.height()));
    };
    shelf_ = new Shelf({*this, *WebBrowser1, Terms(), ADOConnection1, reading_->menu(), *quickFind_, boxArea,
                        [this](int number) { return ShowTermByNumber(number); }});
    connect(this, &TForm1::TermShown, shelf_, &Shelf::noteShown);
}
