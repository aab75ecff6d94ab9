#include "Simplified.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

// Creating the transliterator compiles several thousand rules, so the program
// makes one and keeps it. ICU does not promise that one instance may
// transliterate on several threads at once, hence the mutex; the texts are a
// few characters typed in the find box, so the wait is short.
class SharedTransliterator {
public:
    SharedTransliterator()
    {
        UErrorCode status = U_ZERO_ERROR;
        transliterator_.reset(icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !transliterator_)
            throw std::runtime_error(std::string("ICU has no Traditional-Simplified transliterator: ") +
                                     u_errorName(status));
    }

    QString transliterated(const QString& text)
    {
        icu::UnicodeString unicode(reinterpret_cast<const char16_t*>(text.constData()), static_cast<int32_t>(text.size()));
        {
            const std::lock_guard lock(mutex_);
            transliterator_->transliterate(unicode);
        }
        return QString::fromUtf16(unicode.getBuffer(), unicode.length());
    }

private:
    std::mutex mutex_;
    std::unique_ptr<icu::Transliterator> transliterator_;
};

SharedTransliterator& Shared()
{
    static SharedTransliterator shared;
    return shared;
}

}   // namespace

QString ToSimplified(const QString& text)
{
    if (text.isEmpty())
        return text;
    return Shared().transliterated(text);
}
