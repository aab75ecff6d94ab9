// Beyond the design: the user's own store (favourites, history, notes,
// review), opened when first needed; what it has to tell, it tells in a
// message box.
#include "Unit1.h"

#include "Messages.h"
#include "UserStore.h"

UserStore& TForm1::Store()
{
    if (!store_) {
        store_ = std::make_unique<UserStore>();
        const QString told = store_->open();
        store_->setNoticeHandler([](const QString& notice) { ShowMessage(notice); });
        if (!told.isEmpty())
            ShowMessage(told);
    }
    return *store_;
}
