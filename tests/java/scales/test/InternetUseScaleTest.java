package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import org.junit.Test;

public class InternetUseScaleTest {
  private static final Deliverable SCALE = Deliverable.InternetUseScale;
  private static final String TEMPLATE = Sheets.template(Results.numbered(6));
  private static final String NORMAL = "正常群体";
  private static final String BORDERLINE = "PIU边缘群体";
  private static final String PIU = "PIU群体（也可以理解为网络成痛群体）";

  /** Answers: `count` copies of each text, in order. */
  private static String sheet(Object... countAndText) {
    List<String> texts = new ArrayList<>();
    for (int i = 0; i + 1 < countAndText.length; i += 2)
      texts.addAll(Collections.nCopies((Integer) countAndText[i], (String) countAndText[i + 1]));
    return Sheets.answers(texts.toArray(new String[0]));
  }

  private static List<String> results(String total, String verdict, int... dimensions) {
    List<String> rows = new ArrayList<>(List.of("总分=" + total, "解读=" + verdict));
    String[] names = {"突显性维度分", "耐受性维度分", "强迫性上网/戒断症状维度分", "心境改变维度分", "社交抚慰维度分", "消极后果维度分"};
    for (int d = 0; d < names.length; d++) rows.add(names[d] + "=" + dimensions[d]);
    return rows;
  }

  @Test
  public void sumsSixDimensionsAndLaterItemsCountAsCompulsion() {
    Object[][] rows = {
      {"[]", results("0", NORMAL, 0, 0, 0, 0, 0, 0)},
      {sheet(38, "o4"), results("190", PIU, 15, 25, 55, 25, 30, 40)},
      {sheet(38, "o0"), results("38", NORMAL, 3, 5, 11, 5, 6, 8)},
      {sheet(40, "o0"), results("40", NORMAL, 3, 5, 13, 5, 6, 8)},
      {sheet(60, "o4"), results("300", PIU, 15, 25, 165, 25, 30, 40)},
      {sheet(21, "o0", 1, "o4"), results("26", NORMAL, 7, 3, 5, 2, 4, 5)},
      {sheet(38, "o5"), results("0", NORMAL, 0, 0, 0, 0, 0, 0)},
      {sheet(19, "O0", 19, "o0 "), results("0", NORMAL, 0, 0, 0, 0, 0, 0)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], Results.of(SCALE, (String) row[0], TEMPLATE));
  }

  @Test
  public void bandsByTotalAndByTheMeanOverThirtyEightItems() {
    Object[][] rows = {
      {sheet(37, "o2", 1, "o1"), "113", NORMAL},
      {sheet(37, "o2", 1, "o2"), "114", BORDERLINE},
      {sheet(33, "o2", 5, "o3"), "119", BORDERLINE},
      {sheet(32, "o2", 6, "o3"), "120", PIU},
      // 119 over 24 answers is a mean of 4.96, but the divisor stays 38.
      {sheet(23, "o4", 1, "o3"), "119", BORDERLINE},
      {sheet(24, "o4", 14, "none"), "120", PIU},
    };
    for (Object[] row : rows)
      assertEquals(List.of("总分=" + row[1], "解读=" + row[2]), Results.of(SCALE, (String) row[0], TEMPLATE).subList(0, 2));
  }

  @Test
  public void aTextSharedByTwoOptionsScoresAsTheLowerOne() {
    String template = Sheets.template("o0", "same", "o2", "same", "o4");
    assertEquals("总分=2", Results.of(SCALE, Sheets.answers("same"), template).get(0));
  }

  @Test
  public void anOptionListOnePositionShortGivesTheErrorReply() {
    assertEquals(Host.ERROR_REPLY, Host.call(SCALE, "[]", Sheets.template(Results.numbered(4))));
  }
}
