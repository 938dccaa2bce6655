// The terminal page: neighbours, connecting and disconnecting.
#include "PassportTest.h"

namespace {

// Checks how the terminal page shows and changes the links between pieces of equipment. Each
// helper looks up the node row by terminal key when it needs it, because changing the tree can
// invalidate a kept index. The children of that row are the neighbours on the same node. Connect
// and Disconnect change the node of a terminal, and Neighbours and Marked show the effect.
class TerminalPage : public PassportTest {
protected:
    QModelIndex NodeRow(const QString& terminal) const
    {
        return passport.GetModelIndexTerminal(terminal, "ConnectivityNodeKey");
    }

    myPropNode* Node(const QString& terminal) const
    {
        return static_cast<myPropNode*>(NodeRow(terminal).data(Qt::UserRole).value<void*>());
    }

    QString Neighbours(const QString& terminal) const
    {
        QStringList keys;
        const QModelIndex row = NodeRow(terminal);
        for (int i = 0; i < row.model()->rowCount(row); ++i)
            keys << row.model()->index(i, 0, row).data(PassportValueRole).toString();
        keys.sort();
        return keys.join(' ');
    }

    bool Connect(const QString& terminal, const QString& other, const CTQArray* known)
    {
        // The old neighbours go first; if the connection then fails, the passport has to show them
        // again.
        passport.DeleteChildsTerminal(NodeRow(terminal));
        // The equipment's key is the terminal's without its last three characters: "Q_N2_T1" gives
        // "Q_N2".
        return passport.CreateConnectTerminal(Node(terminal), Session(), known, other, terminal,
                                              other.chopped(3));
    }

    bool Disconnect(const QString& terminal)
    {
        // Has to be set before the call: the first test expects the same entry to be refused
        // without it.
        Node(terminal)->byProgram = true;
        return passport.SetDataTerminal(NodeRow(terminal).siblingAtColumn(1), "(нет)", Qt::EditRole);
    }
};

} // namespace

TEST_F(TerminalPage, LeadsToLinkedEquipmentOnlyWhereThatIsUnambiguous)
{
    ASSERT_TRUE(Show("QS_N1"));
    EXPECT_EQ(Neighbours("QS_N1_T1"), "BUS_N110 Q_N2");
    // Two neighbours share this node, so there is no single equipment to lead to. The other
    // terminal has just Q_N1.
    EXPECT_EQ(NodeRow("QS_N1_T1").parent().data(PassportValueRole).toString(), "");
    EXPECT_EQ(NodeRow("QS_N1_T2").parent().data(PassportValueRole).toString(), "Q_N1");

    const QModelIndex node = NodeRow("QS_N1_T2").siblingAtColumn(1);
    EXPECT_EQ(node.data(PassportValueRole).toString(), "CN_BAY1");
    EXPECT_FALSE(passport.SetDataTerminal(node, "(нет)", Qt::EditRole));
}

TEST_F(TerminalPage, ReconnectingJoinsTheOtherNodeAndKeepsTheCurrentTerminal)
{
    ASSERT_TRUE(Show("Q_N1"));
    // Makes a neighbour row current. Connecting removes that row, and the selection is expected to
    // move to its node row.
    terminals->setCurrentIndex(terminals->model()->index(0, 0, NodeRow("Q_N1_T1")));
    client.link->FailNth(2, Fault::Refused);
    EXPECT_FALSE(Connect("Q_N1_T1", "Q_N2_T1", nullptr));
    EXPECT_EQ(Neighbours("Q_N1_T1"), "QS_N1");
    EXPECT_EQ(changeSignals, 0);

    ASSERT_TRUE(Connect("Q_N1_T1", "Q_N2_T1", nullptr));
    EXPECT_EQ(Neighbours("Q_N1_T1"), "BUS_N110 QS_N1 Q_N2");
    // The terminal takes over the node of Q_N2_T1, so only its own record changes.
    EXPECT_EQ(Marked(), QStringList("Terminal Q_N1_T1 ConnectivityNodeKey=CN_BUS"));
    EXPECT_EQ(terminals->currentIndex(), NodeRow("Q_N1_T1"));

    passport.ClearChanges();
    EXPECT_EQ(Neighbours("Q_N1_T1"), "QS_N1");
}

TEST_F(TerminalPage, TerminalsFreedByUnsavedChangesGetOneFreshNode)
{
    ASSERT_TRUE(Show("Q_N1"));
    CTQArray nodes;
    nodes.AddFields({{"KeyLink", fldChar}});
    ASSERT_TRUE(Disconnect("Q_N1_T1"));
    // Both terminals of CN_BAY1 are now free in unsaved changes, and the next line records the
    // node itself as changed.
    passport.SetNewValueTerminal(&storedTerminals, "QS_N1_T2", "Terminal", "ConnectivityNodeKey", "");
    passport.SetNewValueTerminal(&nodes, "CN_BAY1", "ConnectivityNode", "KeyLink", "");
    EXPECT_EQ(Marked(), QStringList({"Terminal QS_N1_T2 ConnectivityNodeKey=",
                                     "Terminal Q_N1_T1 ConnectivityNodeKey="}));
    // Marked doesn't show this record because none of its cells is marked.
    EXPECT_TRUE(passport.GetNewValuesFull().Find("ConnectivityNode")->Find("CN_BAY1"));

    ASSERT_TRUE(Connect("Q_N1_T1", "QS_N1_T2", &storedTerminals));
    // Read before saving, to compare the passport's new node with the database.
    const QString node = NodeRow("Q_N1_T1").siblingAtColumn(1).data(PassportValueRole).toString();
    ASSERT_TRUE(Save());
    EXPECT_NE(node, "CN_BAY1");
    EXPECT_EQ(rig.Query("SELECT KeyLink FROM Terminal WHERE ConnectivityNodeKey = '" + node + "' ORDER BY 1"),
              "QS_N1_T2, Q_N1_T1");
    EXPECT_EQ(Neighbours("Q_N1_T1"), "QS_N1");
    EXPECT_EQ(Marked(), QStringList());
    EXPECT_EQ(rig.Problems(), QStringList());
}

TEST_F(TerminalPage, OfANewObjectCannotBeConnected)
{
    LoadTerminals();
    ASSERT_TRUE(ShowNew("Breaker", {}));
    ASSERT_TRUE(passport.SetObjectTerminal("NEW", nullptr, Session(), true, 1));
    const ChangeSet changes = passport.GetNewValuesFull();
    // Refers into changes, which must outlive it. The key of the new terminal is made by the
    // passport and can only be read from there.
    const CTQArray& made = *changes.Find("Terminal");
    EXPECT_FALSE(Connect(made.Text(made.First(), "KeyLink"), "Q_N3_T2", &storedTerminals));
}
