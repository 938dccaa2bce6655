// A bare session on a rig's server, which speaks in wire messages and tells tables and events as text.
#pragma once

#include "Rig.h"

#include <gtest/gtest.h>

// The named fields of each record in the order of key 0: values joined by "|", rows by ", ", null as "-".
inline QString Show(const CTQArray& table, const QByteArray& fields)
{
    QStringList rows;
    for (const TQRData* record : table.Records()) {
        QStringList values;
        // A field the table does not have counts as null and shows as "-", so records of different
        // classes can be told with one list.
        for (const QByteArray& field : fields.split(','))
            values << (table.IsNull(record, field.constData())
                           ? "-"
                           : table.Value(record, field.constData()).toString());
        rows << values.join('|');
    }
    return rows.join(", ");
}

// Bytes that cannot be unpacked give "damaged", since an empty result already stands for a table
// without records.
inline QString Show(const QByteArray& packed, const QByteArray& fields)
{
    CTQArray table;
    return table.Unpack(packed) ? Show(table, fields) : "damaged";
}

inline QByteArray NestedFilter(const QString& container)
{
    CTQArray filter;
    filter.AddFields({{"typ", fldInt32}, {"dat", fldChar}});
    filter.Add({{"typ", 0}, {"dat", container}});
    return filter.Pack();
}

// The callback given to the server holds this object's address, so a probe must stay where it was
// built. The destructor disconnects before the list of events is gone, and the rig must outlive
// the probe.
class Probe {
public:
    explicit Probe(Rig& rig)
        : m_server(rig.Server()),
          m_session(m_server.Connect([this](const QByteArray& event) { Note(event); }))
    {
        // Events reach a session only for the codes it has subscribed to.
        Ask({WireRequest::SubscribeEvents, {}, "601,602,603"});
    }
    ~Probe() { m_server.Disconnect(m_session); }

    int Session() const { return m_session; }

    // Requests and replies pass through their packed form, as they would from a real client. A
    // reply that cannot be unpacked throws at value() and fails the test.
    WireReply Send(const QVector<WireRequest>& requests)
    {
        return UnpackReply(m_server.Handle(m_session, Pack(WireMessage{1, requests}))).value();
    }

    WireAnswer Ask(const WireRequest& request) { return Send({request}).answers.at(0); }

    QByteArray Get(const QByteArray& name, const QByteArray& data)
    {
        const WireAnswer answer = Ask({WireRequest::Named, name, data});
        // A refusal is noted but does not stop the test; the payload is returned as it is.
        EXPECT_EQ(answer.status, wireOk) << answer.error.constData();
        return answer.payload;
    }

    // "+Table key", "-Table key", or "~Table key field=value..." with the marked fields.
    QStringList TakeEvents() { return std::exchange(m_events, {}); }

private:
    void Note(const QByteArray& packed)
    {
        const WireEvent event = UnpackEvent(packed).value();
        // The sign is picked by the distance from nciAdded, so the codes for added, changed and
        // deleted must follow one another in that order. The table's name is cut out of a text
        // with four characters before it and one after.
        QString text = "+~-"[event.code - nciAdded] + event.tableText.mid(4).chopped(1) + ' ' + event.key;
        CTQArray fields;
        // A deletion carries no record, so unpacking must fail for it and succeed for the others.
        EXPECT_EQ(fields.Unpack(event.record), event.code != nciDeleted);
        for (int position = 0; position < fields.FieldCount(); ++position) {
            const bool marked = fields.IsMarked(fields.First(), position);
            // An added record has its fields marked throughout. In a changed one the key at
            // position 0 is marked, and a field without a mark must be null, so that no unchanged
            // value is sent.
            EXPECT_TRUE(marked || (event.code == nciChanged && position > 0 &&
                                   fields.IsNull(fields.First(), position)));
            // The key is already in the text, and only a change lists its values.
            if (marked && position > 0 && event.code == nciChanged)
                text += QString(" %1=%2").arg(fields.FieldName(position),
                                              Show(fields, fields.FieldName(position)));
        }
        m_events << text;
    }

    ModelServer& m_server;
    int m_session;
    QStringList m_events;
};
