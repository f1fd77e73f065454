#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvor::sweep {

// What went wrong with a store, in words for the one line kelvor-sweep says.
class TStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDatabase;

// A prepared statement: bound, stepped through its rows, and reset to be used again.
class TStatement {
public:
    TStatement(TDatabase& Db, std::string_view Sql);

    // Parameters count from 1, as SQLite's do.
    TStatement& Bind(int Index, int64_t Value);
    TStatement& Bind(int Index, double Value);
    TStatement& BindText(int Index, std::string_view Utf8);
    TStatement& BindBlob(int Index, std::string_view Bytes);
    TStatement& BindNull(int Index);
    // The value of a column of another statement's row, whatever its type.
    TStatement& BindValue(int Index, const TStatement& Row, int Column);
    // The next row, if there is one; Run steps a statement that makes none.
    bool Step();
    void Run();
    void Reset();

    // Columns count from 0.
    int Columns() const;
    int64_t Int(int Column) const;
    double Real(int Column) const;
    bool IsNull(int Column) const;
    std::string Text(int Column) const;
    std::string Blob(int Column) const;

private:
    TDatabase& Db;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> Handle;
};

// An open SQLite database. Errors throw TStoreError, which names the file and what SQLite said.
class TDatabase {
public:
    enum class EMode { OpenOrCreate, OpenExisting, ReadOnly };
    TDatabase(const std::string& Path, EMode Mode);

    void Exec(std::string_view Sql);
    // Runs Sql, which gives one row of one whole number.
    int64_t Number(std::string_view Sql);
    // The error of the last call, as "cannot ...: SQLite's message".
    [[noreturn]] void Fail(std::string_view Doing) const;
    [[noreturn]] void Fail(std::string_view Doing, std::string_view Message) const;
    sqlite3* Handle() const { return Db.get(); }
    const std::string& Path() const { return File; }

private:
    std::string File;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> Db;
};

// A transaction that rolls back unless it was committed: a run is in the store whole or not.
class TTransaction {
public:
    explicit TTransaction(TDatabase& Db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void Commit();

private:
    TDatabase& Db;
    bool Open = true;
};

// An SQL identifier in double quotes, for column names the sweep makes ("case" is a keyword).
std::string Quoted(std::string_view Name);

}  // namespace kelvor::sweep
