package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class CommunicationFearScaleTest {
  private static final Deliverable D = Deliverable.CommunicationFearScale;
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4");
  private static final String[] NAMES = {"总分", "解读", "小组分", "会议分", "二人分", "公众分"};
  private static final String LOW = "低度恐惧";
  private static final String MIDDLE = "中度恐惧";
  private static final String HIGH = "高度恐惧";
  private static final int[] REVERSE = {1, 3, 5, 7, 10, 11, 13, 15, 18, 20, 22, 24};
  private static final int[] FORWARD = {2, 4, 6, 8, 9, 12, 14, 16, 17, 19, 21, 23};

  private static List<String> results(String answers, String template) {
    return Results.of(D, answers, template, "交流恐惧自陈量表", List.of());
  }

  private static List<String> scores(String total, String band, String... subscales) {
    return Results.lines(NAMES, total, band, subscales[0], subscales[1], subscales[2], subscales[3]);
  }

  /** Listed items with their texts, the other items matching nothing. */
  private static String sheet(int count, Object... itemAndText) {
    return Results.items(count, n -> {
      for (int i = 0; i < itemAndText.length; i += 2)
        if ((Integer) itemAndText[i] == n) return new String[] {(String) itemAndText[i + 1], "1"};
      return new String[] {Results.NONE, "1"};
    });
  }

  @Test
  public void addsForwardAndSubtractsReverseItemsFromEighteen() {
    Object[][] rows = {
      {"[]", scores("72", MIDDLE, "18", "18", "18", "18")},
      {Sheets.repeated(24, Results.NONE, "1"), scores("72", MIDDLE, "18", "18", "18", "18")},
      {Sheets.repeated(24, "o0", "1"), scores("24", LOW, "6", "6", "6", "6")},
      {Sheets.repeated(24, "o4", "1"), scores("120", HIGH, "30", "30", "30", "30")},
      {Sheets.repeated(24, "o2", "1"), scores("72", MIDDLE, "18", "18", "18", "18")},
      // the direction is the item's own, whatever the answer says
      {Sheets.repeated(24, "o4", "0"), scores("120", HIGH, "30", "30", "30", "30")},
      {Results.at(24, FORWARD, "o4", "1"), scores("132", HIGH, "33", "33", "33", "33")},
      {Results.at(24, REVERSE, "o0", "1"), scores("12", LOW, "3", "3", "3", "3")},
      {sheet(24, 1, "o0"), scores("67", MIDDLE, "13", "18", "18", "18")},
      {sheet(24, 2, "o0"), scores("73", MIDDLE, "19", "18", "18", "18")},
      // the band limits: 51 | 52 ... 79 | 80
      {sheet(24, 1, "o0", 3, "o0", 7, "o0", 10, "o0", 11, "o4"), scores("51", LOW, "8", "7", "18", "18")},
      {sheet(24, 1, "o0", 3, "o0", 7, "o0", 10, "o0"), scores("52", MIDDLE, "8", "8", "18", "18")},
      {sheet(24, 14, "o4", 19, "o1"), scores("79", MIDDLE, "18", "18", "23", "20")},
      {sheet(24, 14, "o4", 19, "o2"), scores("80", HIGH, "18", "18", "23", "21")},
      // nothing from the 25th item on counts
      {Results.items(40, n -> new String[] {n <= 24 ? "o2" : "o4", "1"}), scores("72", MIDDLE, "18", "18", "18", "18")},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], results((String) row[0], TEMPLATE));
  }

  @Test
  public void aSharedOptionTextScoresAsTheLowerNumberedOption() {
    String template = Sheets.template("o0", "dup", "o2", "dup", "o4");
    // item 2 is forward: option 1 gives 2
    assertEquals(scores("74", MIDDLE, "20", "18", "18", "18"), results(sheet(2, 2, "dup"), template));
  }

  @Test
  public void fourOptionsAreTooFew() {
    assertEquals(Host.ERROR_REPLY, Host.call(D, "[]", Sheets.template("o0", "o1", "o2", "o3")));
  }
}
