/*
 * Wraps SQLite's C interface so that handles free themselves and a failed call becomes a
 * TStoreError thrown through TDatabase::Fail. A statement is prepared on a database, bound,
 * stepped, read by column while it stands on a row, then reset for its next use. Statements and
 * transactions keep a reference to their database, which must outlive them: sqlite3_close refuses
 * to close a connection that still has statements.
 */
#include "sqlite_db.h"

#include "output/terminal_text.h"

namespace kelvor::sweep {

TDatabase::TDatabase(const std::string& Path, EMode Mode) : File(Path), Db(nullptr, sqlite3_close) {
    // SQLite counts its memory at every allocation, under a lock, unless told before its first
    // use; nothing here reads the counts, and a sweep's store allocates at every row.
    [[maybe_unused]] static const int kUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const int Flags = Mode == EMode::ReadOnly       ? SQLITE_OPEN_READONLY
                      : Mode == EMode::OpenExisting ? SQLITE_OPEN_READWRITE
                                                    : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* Opened = nullptr;
    const int Status = sqlite3_open_v2(Path.c_str(), &Opened, Flags, nullptr);
    // Owned before the status is looked at: SQLite usually gives a handle even when opening fails,
    // and Fail reads the message from it. It is null only when memory ran out.
    Db.reset(Opened);
    if (Status != SQLITE_OK) {
        Fail("cannot open it");
    }
    sqlite3_extended_result_codes(Opened, 1);
}

void TDatabase::Exec(std::string_view Sql) {
    // sqlite3_exec needs a terminating zero, which a view need not have.
    const std::string Text(Sql);
    if (sqlite3_exec(Db.get(), Text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot use it");
    }
}

int64_t TDatabase::Number(std::string_view Sql) {
    TStatement Query(*this, Sql);
    if (!Query.Step()) {
        throw TStoreError("the store " + sim::QuotedArgument(File) + " gave no answer to " +
                          std::string(Sql));
    }
    return Query.Int(0);
}

// SQLite keeps only the latest call's message, so this must come before any other call on the
// connection.
void TDatabase::Fail(std::string_view Doing) const {
    Fail(Doing, Db ? sqlite3_errmsg(Db.get()) : "out of memory");
}

void TDatabase::Fail(std::string_view Doing, std::string_view Message) const {
    throw TStoreError("the store " + sim::QuotedArgument(File) + ": " + std::string(Doing) + ": " +
                      std::string(Message));
}

TStatement::TStatement(TDatabase& Db, std::string_view Sql)
    : Db(Db), Handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* Made = nullptr;
    // Compiles only the first statement in Sql; text after it is ignored.
    if (sqlite3_prepare_v2(Db.Handle(), Sql.data(), static_cast<int>(Sql.size()), &Made, nullptr) !=
        SQLITE_OK) {
        Db.Fail("cannot read it");
    }
    Handle.reset(Made);
}

// Binding works only before the first Step or after a reset; SQLite refuses it on a statement in
// the middle of its rows.
TStatement& TStatement::Bind(int Index, int64_t Value) {
    if (sqlite3_bind_int64(Handle.get(), Index, Value) != SQLITE_OK) {
        Db.Fail("cannot write to it");
    }
    return *this;
}

TStatement& TStatement::Bind(int Index, double Value) {
    if (sqlite3_bind_double(Handle.get(), Index, Value) != SQLITE_OK) {
        Db.Fail("cannot write to it");
    }
    return *this;
}

TStatement& TStatement::BindText(int Index, std::string_view Utf8) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a caller may pass a temporary
    // string.
    if (sqlite3_bind_text64(Handle.get(), Index, Utf8.data(), Utf8.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        Db.Fail("cannot write to it");
    }
    return *this;
}

TStatement& TStatement::BindBlob(int Index, std::string_view Bytes) {
    // An empty blob is still a blob, not a null: a run may have no chart points.
    static const char kNothing = 0;
    if (sqlite3_bind_blob64(Handle.get(), Index, Bytes.empty() ? &kNothing : Bytes.data(),
                            Bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        Db.Fail("cannot write to it");
    }
    return *this;
}

TStatement& TStatement::BindNull(int Index) {
    if (sqlite3_bind_null(Handle.get(), Index) != SQLITE_OK) {
        Db.Fail("cannot write to it");
    }
    return *this;
}

// Row must be standing on a row; the value is copied with its type, null included.
TStatement& TStatement::BindValue(int Index, const TStatement& Row, int Column) {
    if (sqlite3_bind_value(Handle.get(), Index, sqlite3_column_value(Row.Handle.get(), Column)) !=
        SQLITE_OK) {
        Db.Fail("cannot write to it");
    }
    return *this;
}

int TStatement::Columns() const {
    return sqlite3_column_count(Handle.get());
}

bool TStatement::Step() {
    const int Status = sqlite3_step(Handle.get());
    if (Status == SQLITE_ROW) {
        return true;
    }
    if (Status == SQLITE_DONE) {
        return false;
    }
    // Reset so that the statement can be used again; the message is taken before, since
    // resetting may replace it.
    const std::string Message = sqlite3_errmsg(Db.Handle());
    sqlite3_reset(Handle.get());
    Db.Fail("cannot use it", Message);
}

void TStatement::Run() {
    // Rows, if there are any, are discarded. If Step throws, the bindings stay, since Step resets
    // without clearing them.
    while (Step()) {
    }
    Reset();
}

void TStatement::Reset() {
    // The result is ignored because it only repeats an error that Step has already reported.
    // Clearing the bindings makes a parameter left unbound next time null instead of the previous
    // row's value, which BindRow relies on for a sample without diversity.
    sqlite3_reset(Handle.get());
    sqlite3_clear_bindings(Handle.get());
}

int64_t TStatement::Int(int Column) const {
    return sqlite3_column_int64(Handle.get(), Column);
}

double TStatement::Real(int Column) const {
    return sqlite3_column_double(Handle.get(), Column);
}

bool TStatement::IsNull(int Column) const {
    return sqlite3_column_type(Handle.get(), Column) == SQLITE_NULL;
}

std::string TStatement::Text(int Column) const {
    const auto* Bytes = sqlite3_column_text(Handle.get(), Column);
    // Asked after the text, since fetching that may convert the value and change its size. Using
    // the size keeps zero bytes inside the text.
    const int Size = sqlite3_column_bytes(Handle.get(), Column);
    return Bytes == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(Bytes), static_cast<size_t>(Size));
}

std::string TStatement::Blob(int Column) const {
    const void* Bytes = sqlite3_column_blob(Handle.get(), Column);
    const int Size = sqlite3_column_bytes(Handle.get(), Column);
    // SQLite gives a null pointer for an empty blob as well as for a null; IsNull tells them
    // apart.
    return Bytes == nullptr
               ? std::string()
               : std::string(static_cast<const char*>(Bytes), static_cast<size_t>(Size));
}

TTransaction::TTransaction(TDatabase& Db) : Db(Db) {
    // Taking the write lock at once: a writer that must wait waits here, with nothing done yet.
    Db.Exec("BEGIN IMMEDIATE");
}

TTransaction::~TTransaction() {
    if (Open) {
        // Calls SQLite directly and ignores the result, because Exec would throw out of a
        // destructor.
        sqlite3_exec(Db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void TTransaction::Commit() {
    Db.Exec("COMMIT");
    // Reached only if COMMIT succeeded; after a failure Open stays true and the destructor rolls
    // back.
    Open = false;
}

std::string Quoted(std::string_view Name) {
    std::string Out = "\"";
    for (const char C : Name) {
        Out += C;
        // A quote inside the name is doubled, so a"b becomes "a""b".
        if (C == '"') {
            Out += '"';
        }
    }
    return Out + '"';
}

}  // namespace kelvor::sweep
