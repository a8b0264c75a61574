/*
 * Words the errors of a story that fails to load: most functions return an exception for the
 * caller to throw, while FatalErrorIfNull throws by itself.
 */
#pragma once

#include "Platform/Base/Errors.h"
#include "Platform/Base/Strings.h"

namespace Fablekit {

/// The errors of loading a story, shared by the catalogue and the runtime.
struct BooksExceptionsHelper {
    static std::runtime_error ErrorInBooksList(const std::string& bookId) {
        return std::runtime_error(Format("Error in books list or bad request. Not exist data for book={0}", bookId));
    }

    static std::runtime_error ErrorInBooksList(const std::string& bookId, const std::string& chapterId) {
        // The chapter is put into the book's place in the text, giving "book=b1 chapter=c2".
        return ErrorInBooksList(bookId + " chapter=" + chapterId);
    }

    static std::runtime_error ParsingJsonError(const std::string& fileName, const std::exception& exception) {
        return std::runtime_error(Format("Error parsing json. File={0}; message={1}", fileName, exception.what()));
    }

    // Either throws or returns true, so a caller never sees false.
    static bool FatalErrorIfNull(const void* obj, const char* additionalInfo) {
        if (!obj)
            throw NullReferenceError(Format("Fatal null ref error. Log={0}", additionalInfo));
        return true;
    }
};

} // namespace Fablekit
