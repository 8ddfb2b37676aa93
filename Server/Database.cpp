#include "Server/Database.h"

#include "Server/DataFolder.h"
#include "Server/SavedText.h"
#include "Server/Secrets.h"
#include "Server/WriteAheadLog.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <iterator>
#include <string>

namespace Server
{
namespace
{

/// The steps that bring a database from each version to the next; a new one takes them all, so that it is made as
/// every older one was brought up to date.
constexpr const char* Steps[] = {
    R"(
    CREATE TABLE accounts (
        user_id TEXT PRIMARY KEY, auth_type TEXT NOT NULL, token_digest TEXT NOT NULL,
        session_digest TEXT NOT NULL UNIQUE, UNIQUE (auth_type, token_digest));
    CREATE TABLE saves (
        user_id TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY (user_id, name));
    CREATE TABLE orders (
        number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,
        item_id TEXT NOT NULL, product_id TEXT NOT NULL, price INTEGER NOT NULL, state INTEGER NOT NULL);
    CREATE INDEX orders_by_user ON orders (user_id, state);
)",
    // The games of the first version kept their own record of what they had granted: the orders that they shipped
    // count as settled, as the back end cannot tell otherwise.
    R"(
    ALTER TABLE orders ADD COLUMN settled INTEGER NOT NULL DEFAULT 1;
    CREATE TABLE back_end (id TEXT NOT NULL);
)",
    // A session settles orders only when its game says so; an order shipped to any other game counts as settled at its
    // ship, since that game keeps its own record. The step before also counted orders that had not shipped as settled,
    // so that their goods would never have been listed: no game could have granted those yet.
    // The version before settled orders for every game, so what it shipped to a game that keeps its own record was left
    // unsettled, and would be granted again: what it shipped counts as settled too.
    R"(
    ALTER TABLE accounts ADD COLUMN settles INTEGER NOT NULL DEFAULT 0;
    UPDATE orders SET settled = 0 WHERE state != 2;
    UPDATE orders SET settled = 1 WHERE state = 2;
)",
    // An order belongs to the kind of game that created it: one that settles, or one that keeps its own record. Only a
    // session of that kind is handed it by ship_all and the list. The orders that wait for a save were shipped to a
    // game that settles; one not yet shipped is taken for the kind of the account's last session.
    R"(
    ALTER TABLE orders ADD COLUMN settles INTEGER NOT NULL DEFAULT 0;
    UPDATE orders SET settles = 1 WHERE state = 2 AND settled = 0;
    UPDATE orders SET settles = coalesce((SELECT settles FROM accounts WHERE accounts.user_id = orders.user_id), 0)
        WHERE state != 2;
)",
};
constexpr int SchemaVersion = std::size(Steps);

struct UsedColumn
{
    const char* Table;
    const char* Column;
    /// The schema's version that brought it.
    int Since = 1;
};

/// Every table and column that the statements below use, one a line: a database that lacks one that its version
/// should have is not ours, and is refused at the start. A column that a step adds is added here too, with that
/// step's version.
constexpr UsedColumn UsedColumns[] = {
    {"accounts", "user_id"},
    {"accounts", "auth_type"},
    {"accounts", "token_digest"},
    {"accounts", "session_digest"},
    {"accounts", "settles", 3},
    {"saves", "user_id"},
    {"saves", "name"},
    {"saves", "text"},
    {"orders", "number"},
    {"orders", "id"},
    {"orders", "user_id"},
    {"orders", "item_id"},
    {"orders", "product_id"},
    {"orders", "price"},
    {"orders", "state"},
    {"orders", "settled", 2},
    {"orders", "settles", 4},
    {"back_end", "id", 2},
};

constexpr int Pending = static_cast<int>(OrderState::PENDING);
constexpr int Paid = static_cast<int>(OrderState::PAYED);
constexpr int Finished = static_cast<int>(OrderState::FINISHED);
/// The values of `settled` besides 0: at its ship or by the step from the first version, and by a save.
constexpr int SettledBySave = 2;

using Rows = std::vector<std::vector<std::string>>;

/// Runs a statement to its end, which is also where a commit that fails is reported.
template <class... Values>
Rows Run(SQLite::Database& sql, const char* text, const Values&... values)
{
    SQLite::Statement statement(sql, text);
    SQLite::bind(statement, values...);
    Rows rows;
    while (statement.executeStep())
    {
        auto& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(statement.getColumn(column).getString());
    }
    return rows;
}

std::optional<std::string> FirstValue(const Rows& rows)
{
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

/// A damaged name in the schema's text passes SQLite's checks, and would fail every request that uses it.
/// Before anything is written, so before a file of an older version is brought up to date.
void ExpectUsedColumns(SQLite::Database& sql, int version)
{
    std::vector<std::string> missing;
    for (const auto& [table, column, since] : UsedColumns)
    {
        if (since > version)
            continue;
        const std::string hasTable = fmt::format("the table {}", table);
        if (!missing.empty() && missing.back() == hasTable)
            continue;
        SQLite::Statement find(sql, "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1 "
                                    "COLLATE NOCASE), (SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2 "
                                    "COLLATE NOCASE)");
        SQLite::bind(find, table, column);
        find.executeStep();
        if (find.getColumn(0).getInt() == 0)
            missing.push_back(hasTable);
        else if (find.getColumn(1).getInt() == 0)
            missing.push_back(fmt::format("the column {}.{}", table, column));
    }
    if (!missing.empty())
        throw std::runtime_error(fmt::format("it is not the back end's, for it lacks {}", fmt::join(missing, ", ")));
}

/// answered_size(text): what the text takes in an answer, so that the limits are known without reading every text.
void AnsweredSizeOf(sqlite3_context* context, int, sqlite3_value** values)
{
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(values[0]));
    const auto size = static_cast<size_t>(sqlite3_value_bytes(values[0]));
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(AnsweredSize({bytes ? bytes : "", bytes ? size : 0})));
}

/// A kept copy, which a full load leaves out.
bool IsKeptCopy(const std::string& name)
{
    constexpr std::string_view Suffix = Database::KeptCopySuffix;
    return name.ends_with(Suffix) || name.find(std::string(Suffix) + ".") != std::string::npos;
}

void Prepare(SQLite::Database& sql, bool durable)
{
    sql.exec("PRAGMA locking_mode = EXCLUSIVE");
    sql.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    const bool isNew = sql.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
    const int version = isNew ? 0 : sql.execAndGet("PRAGMA user_version").getInt();
    if (!isNew && (version < 1 || version > SchemaVersion))
        throw std::runtime_error("it was not written by this version of the game");
    // The quick check passes a file whose indexes no longer match its tables, such as another folder's copy.
    if (sql.execAndGet("PRAGMA integrity_check(1)").getString() != "ok")
        throw std::runtime_error("it is damaged");
    if (!isNew)
        ExpectUsedColumns(sql, version);
    sql.exec("PRAGMA journal_mode = WAL");
    // Beginning to write takes the lock for good, and shows now whether the file can be written at all.
    std::string change;
    for (int step = version; step < SchemaVersion; ++step)
        change += Steps[step];
    sql.exec(fmt::format("BEGIN EXCLUSIVE; {} PRAGMA user_version = {}; COMMIT", change, SchemaVersion));
    // Made once, so that the game knows this back end by what it is rather than by how its address is written.
    if (sql.execAndGet("SELECT count(*) FROM back_end").getInt() == 0)
        Run(sql, "INSERT INTO back_end VALUES (?)", RandomHex(16));
}

}

Database::Database(const std::filesystem::path& file, bool durable, const AccountLimits& limits)
    : m_file(file), m_limits(limits)
{
    try
    {
        PrepareDataFolder(file);
        CheckLogBeforeOpening(file);
        m_sql = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // SQLite quietly opens a file that it may not write for reading, and then fails with a vague error.
        if (sqlite3_db_readonly(m_sql->getHandle(), "main") == 1)
            throw std::runtime_error(
                "the file is read-only to the user that runs the back end: let that user write it");
        sqlite3_create_function_v2(m_sql->getHandle(), "answered_size", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   AnsweredSizeOf, nullptr, nullptr, nullptr);
        Prepare(*m_sql, durable);
        m_identity = Identify();
    }
    catch (const std::exception& error)
    {
        const int code = m_sql ? m_sql->getExtendedErrorCode() : SQLITE_OK;
        const char* reason = code == SQLITE_BUSY                 ? "another running game holds them"
                             : code == SQLITE_READONLY_DIRECTORY ? "their folder is read-only"
                                                                 : error.what();
        throw std::runtime_error(fmt::format("Cannot open the saved games in {}: {}", file.string(), reason));
    }
}

std::array<Database::FileIdentity, 2> Database::Identify() const
{
    std::array<FileIdentity, 2> identity;
    const std::string names[] = {m_file.string(), m_file.string() + "-wal"};
    for (size_t index = 0; index < identity.size(); ++index)
    {
        if (struct stat status{}; stat(names[index].c_str(), &status) == 0)
            identity.at(index) = {status.st_dev, status.st_ino};
    }
    return identity;
}

void Database::ExpectFilesInPlace() const
{
    if (Identify() != m_identity)
        throw std::runtime_error(fmt::format("the saved games in {} were removed or replaced while the back end ran, "
                                             "so no change is kept until it starts again",
                                             m_file.string()));
}

void Database::Commit(SQLite::Transaction& transaction) const
{
    // Checked before the commit, so that a change answered with an error is rolled back rather than kept.
    ExpectFilesInPlace();
    transaction.commit();
}

const Database::Holdings& Database::HoldingsOf(const std::string& userId)
{
    if (const auto known = m_holdings.find(userId); known != m_holdings.end())
        return known->second;
    Holdings held;
    for (const auto& row : Run(*m_sql, "SELECT name, answered_size(text) FROM saves WHERE user_id = ?", userId))
    {
        const size_t size = std::stoull(row.at(1));
        held.Sizes[row.at(0)] = size;
        held.Bytes += size;
    }
    return m_holdings[userId] = std::move(held);
}

void Database::ExpectWithinLimits(const Holdings& after, const Holdings& before) const
{
    const size_t names = after.Sizes.size();
    const bool within = names <= m_limits.Names && after.Bytes <= m_limits.Bytes;
    // An account that holds more from before the limits may still save what makes it no larger, or it could never
    // save again.
    if (within || (names <= before.Sizes.size() && after.Bytes <= before.Bytes))
        return;
    throw OverLimit(fmt::format("an account keeps at most {} stores and {} MiB as they are answered, and this would "
                                "make {} stores and {:.1f} MiB",
                                m_limits.Names, m_limits.Bytes >> 20, names,
                                static_cast<double>(after.Bytes) / (1 << 20)));
}

Database::~Database() = default;

Login Database::LogIn(const std::string& authType, const std::string& token, bool settles)
{
    const std::string newUserId = RandomHex(8);
    const std::string sessionId = RandomHex(32);
    SQLite::Transaction whole(*m_sql);
    const Rows rows = Run(*m_sql,
                          "INSERT INTO accounts (user_id, auth_type, token_digest, session_digest, settles) "
                          "VALUES (?, ?, ?, ?, ?) ON CONFLICT (auth_type, token_digest) "
                          "DO UPDATE SET session_digest = excluded.session_digest, settles = excluded.settles "
                          "RETURNING user_id",
                          newUserId, authType, Digest(token), Digest(sessionId), int{settles});
    Commit(whole);
    const std::string& userId = rows.at(0)[0];
    return {userId, sessionId, userId == newUserId};
}

std::optional<Session> Database::FindSession(const std::string& sessionId)
{
    const Rows rows = Run(*m_sql, "SELECT user_id, settles FROM accounts WHERE session_digest = ?", Digest(sessionId));
    if (rows.empty())
        return std::nullopt;
    return Session{rows[0].at(0), rows[0].at(1) == "1"};
}

void Database::Save(const std::string& userId, const std::string& name, const std::string& text)
{
    SQLite::Transaction whole(*m_sql);
    const Holdings& before = HoldingsOf(userId);
    Holdings held = before;
    Write(userId, name, text, held);
    ExpectWithinLimits(held, before);
    Commit(whole);
    m_holdings[userId] = std::move(held);
}

void Database::Write(const std::string& userId, const std::string& name, const std::string& text, Holdings& held)
{
    // The game keeps one copy of a store's unreadable text; older games named theirs after the moment.
    if (name.ends_with(KeptCopySuffix))
    {
        Run(*m_sql, "DELETE FROM saves WHERE user_id = ? AND name > ? AND name < ?", userId, name + ".", name + "/");
        const auto older = held.Sizes.upper_bound(name + ".");
        const auto after = held.Sizes.lower_bound(name + "/");
        for (auto copy = older; copy != after; ++copy)
            held.Bytes -= copy->second;
        held.Sizes.erase(older, after);
    }
    const size_t answered = AnsweredSize(text);
    // A text kept from before the limits may be replaced by one no larger.
    if (answered > m_limits.StoreBytes && answered > held.Sizes[name])
        throw OverLimit(fmt::format("a store's text takes at most {} MiB as it is answered, and that of {} would take "
                                    "{:.1f} MiB",
                                    m_limits.StoreBytes >> 20, name, static_cast<double>(answered) / (1 << 20)));
    size_t& size = held.Sizes[name];
    held.Bytes += answered - size;
    size = answered;
    Run(*m_sql, "INSERT INTO saves VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET text = excluded.text", userId, name,
        text);
}

std::optional<std::string> Database::Load(const std::string& userId, const std::string& name)
{
    return FirstValue(Run(*m_sql, "SELECT text FROM saves WHERE user_id = ? AND name = ?", userId, name));
}

std::map<std::string, std::string> Database::LoadAll(const std::string& userId)
{
    std::map<std::string, std::string> texts;
    for (auto& row : Run(*m_sql,
                         "SELECT name, text FROM saves WHERE user_id = ? AND name NOT GLOB '*.unreadable' AND "
                         "name NOT GLOB '*.unreadable.*'",
                         userId))
        texts[row[0]] = std::move(row[1]);
    return texts;
}

size_t Database::LoadAllSize(const std::string& userId)
{
    size_t size = std::string_view(R"({"AllData":{}})").size();
    for (const auto& [name, answered] : HoldingsOf(userId).Sizes)
    {
        if (!IsKeptCopy(name))
            size += AnsweredSize(name) + answered + 2;
    }
    return size;
}

size_t Database::LoadSize(const std::string& userId, const std::string& name)
{
    const auto& sizes = HoldingsOf(userId).Sizes;
    const auto text = sizes.find(name);
    return std::string_view(R"({"Key":,"Data":})").size() + AnsweredSize(name) +
           (text == sizes.end() ? 2 : text->second);
}

void Database::ExpectOrderAllowed(const std::string& userId)
{
    const auto now = std::chrono::steady_clock::now();
    auto [pace, isNew] = m_orderPace.try_emplace(userId, OrderPace{.Counted = now});
    const double regained = std::chrono::duration<double>(now - pace->second.Counted) / OrderPause;
    pace->second.Left = std::min<double>(OrdersAtOnce, pace->second.Left + regained);
    pace->second.Counted = now;
    if (pace->second.Left < 1)
        throw TooMany(fmt::format("an account makes at most {} orders at once, then one each {} s", OrdersAtOnce,
                                  OrderPause.count()));
    const Rows open =
        Run(*m_sql, "SELECT count(*) FROM orders WHERE user_id = ? AND state IN (?, ?)", userId, Pending, Paid);
    if (std::stoull(open.at(0).at(0)) >= MostOpenOrders)
        throw TooMany(fmt::format("an account has at most {} orders that have not shipped", MostOpenOrders));
    pace->second.Left -= 1;
}

Order Database::CreateOrder(const std::string& userId, const PurchaseItem& item)
{
    ExpectOrderAllowed(userId);
    Order order{RandomHex(16), userId, item};
    SQLite::Transaction whole(*m_sql);
    Run(*m_sql,
        "INSERT INTO orders (id, user_id, item_id, product_id, price, state, settled, settles) VALUES "
        "(?, ?, ?, ?, ?, ?, 0, (SELECT settles FROM accounts WHERE user_id = ?))",
        order.Id, userId, item.Id, item.ProductId, item.Price, Pending, userId);
    Commit(whole);
    return order;
}

std::optional<Order> Database::FindOrder(const std::string& userId, const std::string& orderId)
{
    const Rows rows =
        Run(*m_sql, "SELECT id, item_id, product_id, price, state, settled FROM orders WHERE user_id = ? AND id = ?",
            userId, orderId);
    if (rows.empty())
        return std::nullopt;
    return OrderOf(userId, rows[0]);
}

std::vector<Order> Database::Unsettled(const std::string& userId)
{
    std::vector<Order> orders;
    for (const auto& row :
         Run(*m_sql,
             "SELECT id, item_id, product_id, price, state, settled FROM orders "
             "WHERE user_id = ? AND state = ? AND settled = 0 AND settles = 1 ORDER BY number LIMIT ?",
             userId, Finished, MostListedOrders))
        orders.push_back(OrderOf(userId, row));
    return orders;
}

void Database::SaveAll(const std::string& userId, const std::map<std::string, std::string>& texts,
                       const std::vector<std::string>& settledOrderIds)
{
    // Each name is a store of its own, so these alone may be too many, whatever else the account keeps.
    Holdings alone;
    for (const auto& [name, text] : texts)
        alone.Bytes += alone.Sizes[name] = text.size();
    ExpectWithinLimits(alone, {});
    SQLite::Transaction whole(*m_sql);
    const Holdings& before = HoldingsOf(userId);
    Holdings held = before;
    for (const auto& [name, text] : texts)
        Write(userId, name, text, held);
    for (const std::string& orderId : settledOrderIds)
        Run(*m_sql, "UPDATE orders SET settled = ? WHERE user_id = ? AND id = ? AND state = ? AND settled = 0",
            SettledBySave, userId, orderId, Finished);
    ExpectWithinLimits(held, before);
    Commit(whole);
    m_holdings[userId] = std::move(held);
}

void Database::Interrupt()
{
    sqlite3_interrupt(m_sql->getHandle());
}

std::string Database::BackEndId()
{
    return FirstValue(Run(*m_sql, "SELECT id FROM back_end")).value_or("");
}

Order Database::OrderOf(const std::string& userId, const std::vector<std::string>& row)
{
    return {row.at(0),
            userId,
            {row.at(1), row.at(2), std::stoi(row.at(3))},
            static_cast<OrderState>(std::stoi(row.at(4))),
            row.at(5) != "0",
            row.at(5) == std::to_string(SettledBySave)};
}

bool Database::MarkPaid(const std::string& userId, const std::string& productId)
{
    SQLite::Transaction whole(*m_sql);
    Run(*m_sql,
        "UPDATE orders SET state = ? WHERE number = "
        "(SELECT max(number) FROM orders WHERE user_id = ? AND product_id = ? AND state = ?)",
        Paid, userId, productId, Pending);
    const bool paid = m_sql->getChanges() > 0;
    Commit(whole);
    return paid;
}

std::vector<std::string> Database::Ship(const std::string& userId, const std::optional<std::string>& orderId)
{
    // A game that does not settle keeps its own record of what it granted, so what it is shipped, or what such a game
    // created, is settled now. ship_all hands a session only the orders of its own kind of game: the other kind's
    // record of them is elsewhere. By its id, an order ships to whoever holds it. The answer names exactly what this
    // call shipped, so what is beyond the list's bound ships at the next call.
    const char* finish =
        "UPDATE orders SET state = ?1, settled = NOT (settles AND (SELECT settles FROM accounts WHERE user_id = ?2)) "
        "WHERE number IN (SELECT number FROM orders WHERE user_id = ?2 AND state = ?3 AND "
        "(id = ?4 OR (?5 AND settles = (SELECT settles FROM accounts WHERE user_id = ?2))) ORDER BY number LIMIT ?6) "
        "RETURNING item_id";
    std::vector<std::string> itemIds;
    SQLite::Transaction whole(*m_sql);
    for (const auto& row :
         Run(*m_sql, finish, Finished, userId, Paid, orderId.value_or(""), int{!orderId}, MostListedOrders))
        itemIds.push_back(row[0]);
    Commit(whole);
    return itemIds;
}

}
