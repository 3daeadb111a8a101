#pragma once

namespace child_temperament {

// Guidance only: the scorer computes no type, so the reader classes the child
// from the five scores with these rules.
inline constexpr const char kGuidance[] =
    "难养型：1.节律性、趋避性、适应性、反应强度、情绪本质五项得分中，至少有四项低于同龄同性别儿童常模均值；2.其中至少有两项得分低于均值超过一个标准差。"
    "易养型：1.上述五项得分中，低于常模均值的不多于两项；2.五项中没有一项得分低于均值超过一个标准差。"
    "启动缓慢型：1.上述五项得分中，有四项或五项低于常模均值；2.其中趋避性或适应性至少有一项得分低于均值超过一个标准差；3.活动量得分低于均值不超过一个标准差，情绪本质得分高于均值不超过一个标准差。"
    "其余为中间型";

}  // namespace child_temperament
