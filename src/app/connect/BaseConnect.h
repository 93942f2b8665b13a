/// The bases of every request. A request writes its body as it is constructed, and reads and applies its reply.
#pragma once

#include "app/connect/RequestTypes.h"
#include "base/ByteBuffer.h"
#include "base/Callback.h"

#include <optional>

namespace ironshoal {

/// How the client waits for the reply.
enum class Wait {
    ShowLoading,    ///< Under the busy overlay.
    NotShowLoading, ///< Unseen.
    IsNotice,       ///< Not at all: no reply is asked for and no callback is called.
};

inline constexpr int RESULT_OK = 0;

class BaseConnect {
public:
    /// The text of a result code has this id plus the code.
    static constexpr int tips = 50000;

    /// A request of a port that has no other, whose body has no type byte.
    explicit BaseConnect(Port port, Wait wait = Wait::ShowLoading) : BaseConnect(port, std::nullopt, wait) {}
    /// A request of a port that has several: the body begins with the type, and the port is the type's.
    template <RequestType Type>
    explicit BaseConnect(Type type, Wait wait = Wait::ShowLoading)
        : BaseConnect(portOf(type), static_cast<int>(type), wait) {}
    virtual ~BaseConnect() = default;

    /// Shows the failure text of a result code as a toast.
    static void showTips(int result);
    /// The same for a request with a text of the player's, which the server may refuse for a word that it names.
    static void showTipsOrRefusedWord(int result, ByteBuffer& reply);

protected:
    /// The body, for the constructor to write the fields after the type byte.
    ByteBuffer& writeData() { return body_; }

    /// Reads the result code at the head of a reply and shows its text unless it is `RESULT_OK`.
    static int readResult(ByteBuffer& reply);

private:
    friend class ConnectManager;

    BaseConnect(Port port, std::optional<int> type, Wait wait);

    /// Reads the reply, then calls the callback.
    virtual void callFun(ByteBuffer& reply) = 0;

    Port port_;
    std::optional<int> type_;
    Wait wait_;
    ByteBuffer body_;
};

template <class Params>
struct ReplySignature {
    using Type = void(const Params&);
};

template <>
struct ReplySignature<void> {
    using Type = void();
};

/// A request whose callback gets a `Params`, also after a failure.
template <class Params = void>
class Connect : public BaseConnect {
public:
    using Done = Callback<typename ReplySignature<Params>::Type>;

    using BaseConnect::BaseConnect;

private:
    friend class ConnectManager;

    virtual Params readData(ByteBuffer& reply) = 0;

    void callFun(ByteBuffer& reply) final {
        if constexpr (std::is_void_v<Params>) {
            readData(reply);
            callback_();
        } else {
            callback_(readData(reply));
        }
    }

    Done callback_;
};

/// A request whose reply begins with a result code. Its callback gets the code, or as a bool whether it succeeded.
template <class Params>
class CodedConnect : public Connect<Params> {
public:
    using Connect<Params>::Connect;

protected:
    /// Reads and applies the rest of a successful reply.
    virtual void onSuccess(ByteBuffer&) {}
    virtual void onFailure(int result, ByteBuffer&) { BaseConnect::showTips(result); }

private:
    Params readData(ByteBuffer& reply) final {
        const int result = reply.readUnsignedShort();
        result == RESULT_OK ? onSuccess(reply) : onFailure(result, reply);
        if constexpr (std::is_same_v<Params, bool>) {
            return result == RESULT_OK;
        } else {
            return result;
        }
    }
};

using ResultConnect = CodedConnect<int>;
using SuccessConnect = CodedConnect<bool>;

/// A request whose refusal the player is not told of.
class QuietConnect : public ResultConnect {
public:
    using ResultConnect::ResultConnect;

protected:
    void onFailure(int, ByteBuffer&) override {}
};

/// A result code and what came with it, which is empty after a failure.
template <class Value>
struct Outcome {
    int result = RESULT_OK;
    Value value{};

    bool ok() const { return result == RESULT_OK; }
};

/// A request whose reply is a result code and, on success, a value for the callback.
template <class Value>
class ValueConnect : public Connect<Outcome<Value>> {
public:
    using Connect<Outcome<Value>>::Connect;

protected:
    virtual Value readValue(ByteBuffer& reply) = 0;
    virtual void onFailure(int result, ByteBuffer&) { BaseConnect::showTips(result); }

private:
    Outcome<Value> readData(ByteBuffer& reply) final {
        const int result = reply.readUnsignedShort();
        if (result != RESULT_OK) {
            onFailure(result, reply);
            return {result};
        }
        return {result, readValue(reply)};
    }
};

} // namespace ironshoal
