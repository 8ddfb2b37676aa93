#pragma once

#include "Server/PurchaseItems.h"

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace SQLite
{
class Database;
class Transaction;
}

namespace Server
{

struct Login
{
    std::string UserId;
    std::string SessionId;
    bool FirstLogin = false;
};

struct Session
{
    std::string UserId;
    /// Its game said that it settles orders, and so hears of what settling adds.
    bool Settles = false;
};

enum class OrderState
{
    PENDING,
    PAYED,
    FINISHED
};

struct Order
{
    std::string Id;
    std::string UserId;
    PurchaseItem Item;
    OrderState State = OrderState::PENDING;
    /// Its goods are in the player's saves: a save that holds them said so, or it was shipped to a game that keeps its
    /// own record, or it had shipped before the back end settled.
    bool Settled = false;
    /// Settled by a save that holds its goods, which a device's own record of it cannot know.
    bool SettledBySave = false;
};

/// A save that would make its account keep more than Database allows; nothing of it is stored.
struct OverLimit : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// What one account keeps at most, kept copies included, counted as an answer carries it: a control character is six
/// bytes there. Sized to the game with room: a player's save after eight hours is 29 stores and 20,094 bytes, the
/// largest store 5,524, and the game has 30 stores, each with at most one kept copy. So a full load, at most the
/// account's bytes and some 26 kB of names, always fits in one answer that the game takes (16 MiB), and no account's
/// load or save holds the database for long. A save beyond a limit throws OverLimit; one that leaves an account or a
/// store kept from before the limits no larger is taken.
struct AccountLimits
{
    size_t Names = 100;
    size_t StoreBytes = size_t{1} << 20;
    size_t Bytes = size_t{4} << 20;
};

/// An account asks for more orders than Database allows; nothing is made.
struct TooMany : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Accounts, saves and orders. Each change is one transaction, so it is made whole or not at all, and it is committed
/// when the method returns. Everything of a player's is found through the user id. For one thread at a time, but for
/// Interrupt.
class Database
{
public:
    /// Keeps the file to itself until destroyed. Throws, and leaves the file as it is, if it cannot be used.
    Database(const std::filesystem::path& file, bool durable, const AccountLimits& limits = {});
    ~Database();

    /// Makes the account if it is new, and ends its older session. Only digests of the two secrets are stored. Whether
    /// the session's game settles orders decides what its ships leave unsettled.
    Login LogIn(const std::string& authType, const std::string& token, bool settles);
    std::optional<Session> FindSession(const std::string& sessionId);

    /// A name that ends in KeptCopySuffix is a copy that the game set aside, of the store named before it. Saving one
    /// replaces every older copy of that store, also those named "<store>.unreadable.<moment>".
    static constexpr std::string_view KeptCopySuffix = ".unreadable";

    /// How many orders an account may have that have not shipped, and how fast it may make them: a burst, then one
    /// for each pause. Far beyond a player who buys, and cancels, in earnest; beyond them CreateOrder throws TooMany.
    static constexpr size_t MostOpenOrders = 1000;
    static constexpr int OrdersAtOnce = 500;
    static constexpr std::chrono::seconds OrderPause{10};
    /// How many orders one list of unsettled orders, or one ship of all, holds at most; the oldest come first, and the
    /// rest at the next call.
    static constexpr int MostListedOrders = 100;

    void Save(const std::string& userId, const std::string& name, const std::string& text);
    /// Saves the texts and settles the orders in one transaction: the goods of an order reach the saves together with
    /// the record that they have. Only shipped orders of the user are settled; a settled one stays so.
    void SaveAll(const std::string& userId, const std::map<std::string, std::string>& texts,
                 const std::vector<std::string>& settledOrderIds);
    std::optional<std::string> Load(const std::string& userId, const std::string& name);
    /// Every save but the kept copies, which can grow as large as the stores that they came from.
    std::map<std::string, std::string> LoadAll(const std::string& userId);
    /// What LoadAll and Load will take in an answer, known without reading a text.
    size_t LoadAllSize(const std::string& userId);
    size_t LoadSize(const std::string& userId, const std::string& name);

    Order CreateOrder(const std::string& userId, const PurchaseItem& item);
    std::optional<Order> FindOrder(const std::string& userId, const std::string& orderId);
    /// The user's shipped orders whose goods no save holds yet, oldest first, at most MostListedOrders.
    std::vector<Order> Unsettled(const std::string& userId);
    /// Pays the newest unpaid order of the product: older ones are what cancelled purchases left behind.
    bool MarkPaid(const std::string& userId, const std::string& productId);
    /// Finishes one paid order, or all of them up to MostListedOrders, oldest first, and answers their purchase item
    /// ids. They are left unsettled only for a session whose game settles orders.
    std::vector<std::string> Ship(const std::string& userId, const std::optional<std::string>& orderId);

    /// Made with the database, and kept for as long as it lives.
    std::string BackEndId();

    /// Makes the statement that runs now, if any, fail soon, and rolls its change back; from any thread.
    void Interrupt();

private:
    friend class Backup;

    static Order OrderOf(const std::string& userId, const std::vector<std::string>& row);

    struct FileIdentity
    {
        uint64_t Device = 0;
        uint64_t Inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    /// The database and its write-ahead log as they are on disk now; a missing one is all zeros.
    std::array<FileIdentity, 2> Identify() const;
    /// Throws once either file has been removed or replaced since the start, for then a change would be lost.
    void ExpectFilesInPlace() const;
    void Commit(SQLite::Transaction& transaction) const;
    /// The size of each store that an account keeps.
    struct Holdings
    {
        std::map<std::string, size_t> Sizes;
        size_t Bytes = 0;
    };
    /// Read once for each account, then kept as it saves.
    const Holdings& HoldingsOf(const std::string& userId);
    void Write(const std::string& userId, const std::string& name, const std::string& text, Holdings& held);
    /// What an account would hold after a save, against what it held before.
    void ExpectWithinLimits(const Holdings& after, const Holdings& before) const;
    void ExpectOrderAllowed(const std::string& userId);

    std::filesystem::path m_file;
    const AccountLimits m_limits;
    std::array<FileIdentity, 2> m_identity;
    std::unique_ptr<SQLite::Database> m_sql;
    /// What each account that has saved keeps, so that a save need not read its other texts; set after each commit.
    std::map<std::string, Holdings> m_holdings;
    /// Each account's orders that it may still make at once, and when that was counted.
    struct OrderPace
    {
        double Left = OrdersAtOnce;
        std::chrono::steady_clock::time_point Counted;
    };
    std::map<std::string, OrderPace> m_orderPace;
};

}
