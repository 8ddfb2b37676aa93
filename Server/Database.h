#pragma once

#include "Server/PurchaseItems.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace SQLite
{
class Database;
}

namespace Server
{

struct Login
{
    std::string UserId;
    std::string SessionId;
    bool FirstLogin = false;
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
};

/// Accounts, saves and orders. Each change is one statement, so it is made whole or not at all, and it is committed
/// when the method returns. Everything of a player's is found through the user id. For one thread at a time.
class Database
{
public:
    /// Keeps the file to itself until destroyed. Throws, and leaves the file as it is, if it cannot be used.
    Database(const std::filesystem::path& file, bool durable);
    ~Database();

    /// Makes the account if it is new, and ends its older session. Only digests of the two secrets are stored.
    Login LogIn(const std::string& authType, const std::string& token);
    std::optional<std::string> FindUser(const std::string& sessionId);

    /// A name that ends in KeptCopySuffix is a copy that the game set aside, of the store named before it. Saving one
    /// replaces every older copy of that store, also those named "<store>.unreadable.<moment>".
    static constexpr std::string_view KeptCopySuffix = ".unreadable";

    void Save(const std::string& userId, const std::string& name, const std::string& text);
    std::optional<std::string> Load(const std::string& userId, const std::string& name);
    /// Every save but the kept copies, which can grow as large as the stores that they came from.
    std::map<std::string, std::string> LoadAll(const std::string& userId);

    Order CreateOrder(const std::string& userId, const PurchaseItem& item);
    std::optional<Order> FindOrder(const std::string& userId, const std::string& orderId);
    /// Pays the newest unpaid order of the product: older ones are what cancelled purchases left behind.
    bool MarkPaid(const std::string& userId, const std::string& productId);
    /// Finishes one paid order, or all of them, and answers their purchase item ids.
    std::vector<std::string> Ship(const std::string& userId, const std::optional<std::string>& orderId);

private:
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

    std::filesystem::path m_file;
    std::array<FileIdentity, 2> m_identity;
    std::unique_ptr<SQLite::Database> m_sql;
};

}
